// The GLSL sources of the desktop renderer.
#pragma once

#include <string_view>

namespace engine::desktop::shaders {

// Lit, textured, fogged meshes, one instance per object (model matrix and colour).
extern const std::string_view kMeshVertex;
extern const std::string_view kMeshFragment;
// Depth only, for the sun's shadow map.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
// The sky gradient behind a camera that clears to the sky.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
// Screen-space quads of the UI, texts and overlays.
extern const std::string_view kUiVertex;
extern const std::string_view kUiFragment;

}  // namespace engine::desktop::shaders
