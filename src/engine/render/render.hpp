// The rendering data module: registers its components ("MeshRenderer", "Camera",
// "Light", "RenderSettings") with the core registry so scene files carry them.
#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

void registerComponents();

}  // namespace engine::render
