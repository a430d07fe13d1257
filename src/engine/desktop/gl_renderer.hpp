// The OpenGL 3.3 drawing back end of the window: every enabled camera by depth into
// its viewport, the sky, lit and fogged meshes batched by mesh and material into
// instanced calls, the sun's shadow, then transparent volumes far to near.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/desktop/draw_batches.hpp"
#include "engine/desktop/gpu_cache.hpp"
#include "engine/desktop/instance_layout.hpp"
#include "engine/desktop/shader.hpp"
#include "engine/desktop/static_batches.hpp"
#include "engine/render/renderer.hpp"

namespace engine::render {
class Camera;
}

namespace engine::desktop {

class GlRenderer : public render::Renderer {
 public:
  // Needs a current OpenGL 3.3 context; throws std::runtime_error naming the shader
  // program that fails to build.
  GlRenderer();
  ~GlRenderer() override;

  void setScreenSize(int width, int height);
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  void render() override;
  // Deletes every GL object; called before the context goes away.
  void release();
  GpuCache& cache() { return *cache_; }

 private:
  struct SunLight {
    core::Vec3 direction;
    core::Vec3 color;
    bool shadows = true;
  };
  SunLight sun() const;
  void drawCamera(render::Camera& camera, const SunLight& sun, render::FrameStats& stats);
  void clearViewport(render::Camera& camera);
  void drawSky(render::Camera& camera, float aspect, const SunLight& sun);
  // The draw list of one pass: its visible items, their batches and instance data, uploaded.
  void collect(const core::Mat4& viewProjection, core::Vec3 eye, render::FrameStats& stats, bool forShadow);
  void gather(const core::Mat4& viewProjection, core::Vec3 eye, render::FrameStats& stats, bool forShadow);
  // The static batches in view, as items of their own.
  void gatherStatic(const core::Mat4& viewProjection, render::FrameStats& stats, bool forShadow);
  void packInstances();
  void uploadInstances();
  void drawBatches(ShaderProgram& program, bool withMaterials, render::FrameStats& stats);
  core::Mat4 shadowMatrix(render::Camera& camera, const SunLight& sun) const;
  void drawShadowMap(const core::Mat4& lightViewProjection, render::FrameStats& stats);

  int width_ = 1280;
  int height_ = 720;
  ShaderProgram meshProgram_;
  ShaderProgram shadowProgram_;
  ShaderProgram skyProgram_;
  unsigned instanceBuffer_ = 0;
  unsigned emptyVao_ = 0;
  unsigned shadowFramebuffer_ = 0;
  unsigned shadowTexture_ = 0;
  unsigned whiteTexture_ = 0;
  bool shadowsWork_ = false;
  bool shadowReady_ = false;
  core::Mat4 shadowMatrix_;
  std::unique_ptr<GpuCache> cache_;
  std::unique_ptr<StaticBatches> static_;
  std::vector<render::Camera*> cameras_;
  std::vector<DrawItem> items_;
  std::vector<DrawBatch> batches_;
  std::vector<InstanceData> instances_;
  std::set<std::string> reported_;
  bool released_ = false;
};

}  // namespace engine::desktop
