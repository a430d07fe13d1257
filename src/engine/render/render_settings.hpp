// Scene-wide drawing settings: distance fog, ambient light and the sky colour.
// Each scene starts with the defaults (fog off); a RenderSettings component in the
// scene file sets its own when the scene starts, and behaviours may change them later
// (a vehicle skin turns the fog on).
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine::render {

struct FogAndLight {
  bool fog = false;
  core::Color fogColor{0.75f, 0.82f, 0.9f, 1};
  float fogStart = 60;  // metres from the camera where fog begins
  float fogEnd = 300;   // and where it hides everything
  core::Color ambientColor{0.45f, 0.47f, 0.52f, 1};
  core::Color skyColor{0.52f, 0.74f, 0.95f, 1};
  core::Color horizonColor{0.85f, 0.9f, 0.95f, 1};
};

class RenderSettings : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Render; }
  const FogAndLight& values() const { return values_; }
  void set(const FogAndLight& v) { values_ = v; }

  bool fog() const { return values_.fog; }
  void setFog(bool on) { values_.fog = on; }
  void setFogColor(core::Color c) { values_.fogColor = c; }
  void setFogDistances(float start, float end);

  // A new scene starts from the defaults.
  void sceneLoaded(core::Scene&) override { values_ = FogAndLight{}; }

 private:
  FogAndLight values_;
};

// The current run's render settings.
RenderSettings& renderSettings();

// The scene file's settings ("RenderSettings"), applied when the scene starts.
class SceneRenderSettings : public core::Component {
 public:
  bool fog = false;
  core::Color fogColor = FogAndLight{}.fogColor;
  float fogStart = FogAndLight{}.fogStart;
  float fogEnd = FogAndLight{}.fogEnd;
  core::Color ambientColor = FogAndLight{}.ambientColor;
  core::Color skyColor = FogAndLight{}.skyColor;
  core::Color horizonColor = FogAndLight{}.horizonColor;

  void awake() override;
  std::string validate() const override;
};

// Registers the scene's "RenderSettings" component and its fields with the registry.
void registerSceneRenderSettings();

}  // namespace engine::render
