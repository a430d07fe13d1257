// Drawing quality presets, stored in the settings as "GraphicsQuality" (0 low, 1 medium,
// 2 high; high when never chosen). A preset asks for a number of multisamples; the
// window takes none on a software renderer, where every sample costs the frame.
#pragma once

#include <string_view>

namespace engine::render {

enum class Quality { Low = 0, Medium = 1, High = 2 };

inline constexpr const char* kQualityKey = "GraphicsQuality";

// The stored value as a preset; a value out of range is high, as a fresh game has it.
Quality qualityFromStored(bool stored, int value);
// The multisamples a preset asks for: 0, 2 and 4.
int multisamplesFor(Quality quality);
// The preset's name as a player reads it: "Low", "Medium", "High".
const char* qualityName(Quality quality);
// Whether GL_RENDERER names a renderer that draws on the processor (Mesa's llvmpipe
// and softpipe, SwiftShader, a generic software rasteriser).
bool softwareRenderer(std::string_view glRenderer);

}  // namespace engine::render
