// The stored settings at start: whatever bytes stand in the file, the game gets a
// working store, and a file it sets aside is kept byte for byte.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.hpp"
#include "engine/settings/open_store.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
  static const fs::path dir = fs::temp_directory_path() / ("kerbside-fuzz-settings-" + std::to_string(::getpid()));
  return dir;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path dir = folder();
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(dir / "settings.db", std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  engine::core::Log log;
  log.setEcho(false);
  {
    auto store = engine::settings::openStore(dir, log);
    store->getInt("TotalCash");
    store->setInt("TotalCash", 200);
    if (store->getInt("TotalCash") != 200) __builtin_trap();  // reads see every write at once
  }
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") && readAll(e.path()) != bytes)
      __builtin_trap();
  }
  return 0;
}
