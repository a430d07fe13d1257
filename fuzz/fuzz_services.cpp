// The services settings file: read whole or refused with the file, the place and the fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/services/service_settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    engine::services::parseServiceSettings(std::string(reinterpret_cast<const char*>(data), size), "services.json");
  } catch (const engine::services::SettingsFileError& e) {
    if (e.file() != "services.json" || e.fault().empty()) __builtin_trap();
  }
  return 0;
}
