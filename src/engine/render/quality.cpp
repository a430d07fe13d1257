/*
 * Maps quality presets to stored values, multisample counts and names, and recognises software
 * renderers by their name.
 */
#include "engine/render/quality.hpp"

#include <array>

namespace engine::render {

Quality qualityFromStored(bool stored, int value) {
  // This range check protects the table lookups below, which index by the preset's number
  // unchecked.
  if (!stored || value < 0 || value > 2) return Quality::High;
  return static_cast<Quality>(value);
}

int multisamplesFor(Quality quality) {
  constexpr std::array<int, 3> kSamples = {0, 2, 4};
  return kSamples[static_cast<int>(quality)];
}

const char* qualityName(Quality quality) {
  constexpr std::array<const char*, 3> kNames = {"Low", "Medium", "High"};
  return kNames[static_cast<int>(quality)];
}

bool softwareRenderer(std::string_view glRenderer) {
  // Matches anywhere in the name, case-sensitively, so surrounding version text does not matter.
  for (std::string_view mark : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "swrast"})
    if (glRenderer.find(mark) != std::string_view::npos) return true;
  return false;
}

}  // namespace engine::render
