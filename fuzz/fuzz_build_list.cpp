// The build list: whatever the bytes, it is read or refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/content.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto list =
      engine::content::parseBuildList(std::string_view(reinterpret_cast<const char*>(data), size), "build.json", error);
  if (!list && error.empty()) __builtin_trap();
  if (list && list->indexOf(list->start) < 0) __builtin_trap();  // the start scene is always listed
  return 0;
}
