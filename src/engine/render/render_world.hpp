// What there is to draw this frame: the enabled cameras, renderers and lights of the
// run, kept as they enable and disable, so a drawing back end never searches the scene.
// Renderers and lights stay in enabling order; cameras() is sorted by depth.
#pragma once

#include <vector>

#include "engine/core/service.hpp"

namespace engine::render {

class Camera;
class Light;
class MeshRenderer;

class RenderWorld : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Render; }
  std::vector<Camera*> cameras() const;  // by depth, then enabling order
  // The same into OUT, which keeps its storage from frame to frame.
  void cameras(std::vector<Camera*>& out) const;
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<Light*>& lights() const { return lights_; }
  // The camera the player looks through: the first enabled one tagged "MainCamera",
  // else the first by depth (the one under any overlay); null when none is enabled.
  Camera* mainCamera() const;
  // The first enabled sun, or null.
  Light* sun() const { return lights_.empty() ? nullptr : lights_.front(); }

  void add(Camera& c);
  void remove(Camera& c);
  void add(MeshRenderer& r);
  void remove(MeshRenderer& r);
  void add(Light& l);
  void remove(Light& l);

  void componentDestroyed(core::Component& c) override;

 private:
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<Light*> lights_;
};

// The current run's render world.
RenderWorld& world();

}  // namespace engine::render
