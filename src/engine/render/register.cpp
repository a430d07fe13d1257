/*
 * Registers the render components with one call.
 */
#include "engine/render/render.hpp"

namespace engine::render {

void registerComponents() {
  registerMeshRenderer();
  registerCamera();
  registerLight();
  registerSceneRenderSettings();
}

}  // namespace engine::render
