// The drawing back end of a run, installed under Renderer: the desktop window's OpenGL
// renderer or, headless, the null renderer, which walks the same data in the render
// step (cameras by depth, every renderer's mesh, material and world matrix) without
// drawing, so frame code runs and content faults show in the log.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/service.hpp"

namespace engine::core {
class Runtime;
}

namespace engine::render {

struct FrameStats {
  int cameras = 0;
  int drawCalls = 0;
  int culled = 0;  // renderers outside a camera's view
  std::uint64_t triangles = 0;
  // Draw calls by pass; they add up to drawCalls.
  int shadowCalls = 0;
  int skyCalls = 0;
  int opaqueCalls = 0;
  int transparentCalls = 0;
  // Wall time of the render step: the renderer's own CPU work (culling, draw lists,
  // batches, instance data) and the rest, spent in the driver's calls.
  double listMs = 0;
  double glMs = 0;
};

class Renderer : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Render; }
  // Figures of the last rendered frame.
  const FrameStats& lastFrame() const { return last_; }

 protected:
  FrameStats last_;
};

class NullRenderer : public Renderer {
 public:
  void render() override;
  // The screen the frame is laid out for (the simulated one in headless runs).
  void setScreenSize(int width, int height);

 private:
  int width_ = 1280;
  int height_ = 720;
  std::set<std::string> reported_;
};

// Installs the null renderer in RT unless a renderer is there already.
Renderer& useNullRenderer(core::Runtime& rt);

}  // namespace engine::render
