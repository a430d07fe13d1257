/*
 * Walks every enabled camera over every enabled renderer, counting draws, culls and triangles and
 * logging missing content. Counts are per camera, so an object in view of two cameras adds two
 * draw calls.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

void NullRenderer::render() {
  FrameStats stats;
  RenderWorld& w = world();
  for (Camera* cam : w.cameras()) {
    ++stats.cameras;
    int vp[4];
    cam->viewportPixels(width_, height_, vp);
    // A viewport without height would divide by zero, so it counts as square; 1280 by 720 gives
    // about 1.78.
    const float aspect = vp[3] > 0 ? static_cast<float>(vp[2]) / static_cast<float>(vp[3]) : 1.0f;
    // The same matrices a drawing back end builds, so the same objects count as drawn.
    const core::Mat4 viewProjection = cam->projection(aspect) * cam->view();
    for (MeshRenderer* r : w.renderers()) {
      std::shared_ptr<const Mesh> mesh = r->drawnMesh();
      const Material& mat = r->drawnMaterial();
      if (!mesh) {
        // insert() succeeds only the first time, so a fault is logged once, not every frame. The
        // prefix keeps equal mesh and texture names apart.
        if (reported_.insert("mesh " + r->mesh).second)
          core::log().warn("object \"" + r->gameObject().path() + "\" draws the unknown mesh \"" + r->mesh + "\"");
        continue;
      }
      // Comes before culling, so objects out of view report their faults too.
      if (!mat.texture.empty() && !textures().find(mat.texture) && reported_.insert("texture " + mat.texture).second)
        core::log().warn("material \"" + mat.name + "\" uses the unknown texture \"" + mat.texture + "\"");
      if (!boundsVisible(viewProjection * r->transform().localToWorld(), r->drawnBounds())) {
        ++stats.culled;
        continue;
      }
      ++stats.drawCalls;
      stats.triangles += mesh->triangleCount();
    }
  }
  last_ = stats;
}

void NullRenderer::setScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

Renderer& useNullRenderer(core::Runtime& rt) {
  if (Renderer* r = rt.findService<Renderer>()) return *r;
  return rt.provide<Renderer>(std::make_unique<NullRenderer>());
}

}  // namespace engine::render
