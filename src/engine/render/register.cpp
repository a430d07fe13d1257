#include "engine/core/reflection.hpp"
#include "engine/render/render.hpp"

namespace engine::render {

void registerComponents() {
  core::Registry& r = core::registry();
  r.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .materialField("material", &MeshRenderer::materialName)
      .field("castShadows", &MeshRenderer::castShadows);
  r.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("clearColor", &Camera::clearColor)
      .field("clear", &Camera::clear)
      .field("depth", &Camera::depth)
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("viewportPosition", &Camera::viewportPosition)
      .field("viewportSize", &Camera::viewportSize);
  r.add<Light>("Light")
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("shadows", &Light::shadows);
  r.add<SceneRenderSettings>("RenderSettings")
      .field("fog", &SceneRenderSettings::fog)
      .field("fogColor", &SceneRenderSettings::fogColor)
      .field("fogStart", &SceneRenderSettings::fogStart)
      .field("fogEnd", &SceneRenderSettings::fogEnd)
      .field("ambientColor", &SceneRenderSettings::ambientColor)
      .field("skyColor", &SceneRenderSettings::skyColor)
      .field("horizonColor", &SceneRenderSettings::horizonColor);
}

}  // namespace engine::render
