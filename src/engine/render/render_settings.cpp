/*
 * Carries a scene's fog, light and sky fields into the run's one shared RenderSettings service.
 * The service resets itself in sceneLoaded(), so that must come before awake() or the scene's own
 * values would be lost.
 */
#include "engine/render/render_settings.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"

namespace engine::render {

void RenderSettings::setFogDistances(float start, float end) {
  values_.fogStart = start;
  values_.fogEnd = end;
}

RenderSettings& renderSettings() { return core::Runtime::current().service<RenderSettings>(); }

void SceneRenderSettings::awake() {
  FogAndLight v;
  v.fog = fog;
  v.fogColor = fogColor;
  v.fogStart = fogStart;
  v.fogEnd = fogEnd;
  v.ambientColor = ambientColor;
  v.skyColor = skyColor;
  v.horizonColor = horizonColor;
  renderSettings().set(v);
}

// An empty text means the fields are accepted. The strict order keeps the fog band wider than
// zero: a start of 60 with an end of 60 is refused.
std::string SceneRenderSettings::validate() const {
  if (fogStart < 0) return "fogStart must not be negative";
  if (fogEnd <= fogStart) return "fogEnd must lie beyond fogStart";
  return {};
}

void registerSceneRenderSettings() {
  core::registry()
      .add<SceneRenderSettings>("RenderSettings")
      .field("fog", &SceneRenderSettings::fog)
      .field("fogColor", &SceneRenderSettings::fogColor)
      .field("fogStart", &SceneRenderSettings::fogStart)
      .field("fogEnd", &SceneRenderSettings::fogEnd)
      .field("ambientColor", &SceneRenderSettings::ambientColor)
      .field("skyColor", &SceneRenderSettings::skyColor)
      .field("horizonColor", &SceneRenderSettings::horizonColor);
}

}  // namespace engine::render
