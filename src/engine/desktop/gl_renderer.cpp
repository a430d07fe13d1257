/*
 * Draws one frame per render() call: the static batches are updated first, then each camera is
 * drawn in turn. For a camera, collect() fills items_, batches_ and instances_ and uploads the
 * instances, and drawBatches() turns them into instanced calls. The shadow pass runs through the
 * same lists and the same instance buffer, so it must be finished before the camera collects its
 * own items. GL state carries over between passes, so each pass sets what it depends on and
 * drawBatches() expects blending off and depth writes on when it starts.
 */
#include "engine/desktop/gl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/transform.hpp"
#include "engine/desktop/cpu_timer.hpp"
#include "engine/desktop/gl.hpp"
#include "engine/desktop/shaders.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_world.hpp"

namespace engine::desktop {

using core::Mat4;
using core::Vec3;

namespace {

// Texels along each side of the square shadow map; with the radius below, one texel covers 80 /
// 1024 = 0.078 units.
constexpr int kShadowSize = 1024;
// Half the width of the square around the camera's view that receives sun shadows.
constexpr float kShadowRadius = 40;

void setVec3(ShaderProgram& p, const char* name, Vec3 v) { glUniform3f(p.uniform(name), v.x, v.y, v.z); }
void setColor(ShaderProgram& p, const char* name, core::Color c) { glUniform3f(p.uniform(name), c.r, c.g, c.b); }
void setMat4(ShaderProgram& p, const char* name, const Mat4& m) {
  glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, m.m);
}

// The texture bound for materials without one. The cache does not record what upload() returns, so
// the renderer deletes this texture itself in release().
unsigned whiteTexture(GpuCache& cache) {
  render::Texture white(1, 1, {1, 1, 1, 1});
  return cache.upload(white);
}

}  // namespace

GlRenderer::GlRenderer()
    : meshProgram_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      shadowProgram_("shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      skyProgram_("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
  // The instance buffer has to exist before the cache and the static batches are built, because
  // both receive its name as a constructor argument.
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVao_);
  cache_ = std::make_unique<GpuCache>(instanceBuffer_);
  static_ = std::make_unique<StaticBatches>(*cache_, instanceBuffer_);
  whiteTexture_ = whiteTexture(*cache_);

  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  // 16 bits hold a step of 5 mm over the light's 300 m, far finer than the shadow's bias, in
  // half the memory.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup yields the result of testing a reference depth against the stored
  // one instead of the depth itself, and linear filtering can then blend neighbouring results into
  // a softer edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  const GLenum none = GL_NONE;
  // The framebuffer has depth only. In OpenGL 3.3 a draw or read buffer that names a missing
  // colour attachment makes it incomplete, and the check below would then turn shadows off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  shadowsWork_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!shadowsWork_) core::log().warn("the GL driver cannot render the sun's shadow map; drawing without shadows");

  meshProgram_.use();
  // Texture units are fixed once here: 0 for the material's texture, 1 for the shadow map.
  // drawCamera() binds to the same units.
  glUniform1i(meshProgram_.uniform("uTexture"), 0);
  glUniform1i(meshProgram_.uniform("uShadowMap"), 1);
}

GlRenderer::~GlRenderer() { release(); }

// Runs once, whether called directly or from the destructor; the flag makes later calls return at
// once. The batches and the cache go first, then the renderer's own objects, and the programs are
// replaced by empty ones so that they are given up here and not when the members are destroyed.
void GlRenderer::release() {
  if (released_) return;
  released_ = true;
  static_->release();
  cache_->release();
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteFramebuffers(1, &shadowFramebuffer_);
  glDeleteTextures(1, &shadowTexture_);
  glDeleteTextures(1, &whiteTexture_);
  meshProgram_ = ShaderProgram();
  shadowProgram_ = ShaderProgram();
  skyProgram_ = ShaderProgram();
}

void GlRenderer::setScreenSize(int width, int height) {
  // A minimised window can report 0; at least 1 keeps the sizes used for viewports and aspect
  // ratios positive.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

// The direction is the way the light travels, from the sun towards the scene, and the colour is
// already multiplied by the intensity, so its channels may exceed 1.
GlRenderer::SunLight GlRenderer::sun() const {
  if (render::Light* light = render::world().sun()) {
    const core::Color c = light->color;
    return {light->direction().normalized(), Vec3{c.r, c.g, c.b} * light->intensity, light->shadows};
  }
  // A scene without a light still reads: a warm sun from high in the south-west.
  return {Vec3{0.35f, -0.85f, 0.4f}.normalized(), {1, 0.97f, 0.9f}, true};
}

void GlRenderer::render() {
  const double started = nowMs();
  render::FrameStats stats;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  // glClear obeys the scissor rectangle and the depth mask, so both are reset before the whole
  // window is cleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.08f, 0.09f, 0.11f, 1);
  glClearDepth(1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const SunLight light = sun();
  render::world().cameras(cameras_);
  {
    ScopeTimer timer(stats.listMs);
    // Must come before any gather(), which asks merged(i) with positions in this same renderer
    // list.
    static_->update(core::Runtime::current().scene(), render::world().renderers());
  }
  // The shadow map is redrawn once per frame. Cameras drawn before the first perspective one
  // therefore get no shadows, while later ones, orthographic included, share its map.
  shadowReady_ = false;
  for (render::Camera* camera : cameras_) {
    ++stats.cameras;
    drawCamera(*camera, light, stats);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  // Whatever was not timed as list work counts as GL time, including uniform setup and instance
  // uploads. A mesh or texture first uploaded inside gather() falls under list time instead.
  stats.glMs = std::max(0.0, nowMs() - started - stats.listMs);
  last_ = stats;
}

void GlRenderer::drawCamera(render::Camera& camera, const SunLight& light, render::FrameStats& stats) {
  int viewport[4];
  camera.viewportPixels(width_, height_, viewport);
  // An empty viewport shows nothing, and a zero height would divide by zero in the aspect ratio.
  if (viewport[2] <= 0 || viewport[3] <= 0) return;
  const float aspect = static_cast<float>(viewport[2]) / static_cast<float>(viewport[3]);
  const Mat4 viewProjection = camera.projection(aspect) * camera.view();
  const Vec3 eye = camera.transform().position();

  // The first perspective camera of the frame decides where the sun's shadow falls.
  if (light.shadows && shadowsWork_ && !shadowReady_ && !camera.orthographic) {
    // Done before the viewport and scissor are set, since the shadow pass changes both and
    // overwrites the item lists.
    shadowMatrix_ = shadowMatrix(camera, light);
    drawShadowMap(shadowMatrix_, stats);
    shadowReady_ = true;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
  // The viewport does not limit glClear; the scissor keeps this camera's clear inside its own
  // rectangle.
  glEnable(GL_SCISSOR_TEST);
  clearViewport(camera);
  if (camera.clearMode() == render::ClearMode::Sky) {
    drawSky(camera, aspect, light);
    ++stats.drawCalls;
    ++stats.skyCalls;
    // The sky is a single triangle.
    stats.triangles += 1;
  }

  // Replaces the lists the shadow pass may have left in items_, batches_ and instances_.
  collect(viewProjection, eye, stats, false);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Set again for every camera because the sky, the shadow pass and transparent batches turn
  // culling off.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  const render::FogAndLight& settings = render::renderSettings().values();
  meshProgram_.use();
  setMat4(meshProgram_, "uViewProjection", viewProjection);
  setMat4(meshProgram_, "uShadowMatrix", shadowMatrix_);
  // Without a map this frame, shadowMatrix_ may still hold an earlier frame's matrix; the zero
  // here marks it as not to be used.
  glUniform1f(meshProgram_.uniform("uUseShadow"), shadowReady_ ? 1.0f : 0.0f);
  setVec3(meshProgram_, "uSunDirection", light.direction);
  setVec3(meshProgram_, "uSunColor", light.color);
  setColor(meshProgram_, "uAmbient", settings.ambientColor);
  setVec3(meshProgram_, "uCameraPosition", eye);
  glUniform3f(meshProgram_.uniform("uFog"), settings.fog ? 1.0f : 0.0f, settings.fogStart, settings.fogEnd);
  setColor(meshProgram_, "uFogColor", settings.fogColor);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  // Back to unit 0, or the material textures bound in drawBatches() would replace the shadow map
  // on unit 1.
  glActiveTexture(GL_TEXTURE0);
  drawBatches(meshProgram_, true, stats);
  // The last batch may have been transparent, which leaves depth writes off and blending on.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Handed over before the next camera or the UI: a software renderer then rasterises and
  // frees this view's binned triangles instead of holding them with the next pass's.
  glFlush();
}

void GlRenderer::clearViewport(render::Camera& camera) {
  glDepthMask(GL_TRUE);
  switch (camera.clearMode()) {
    case render::ClearMode::Color: {
      const core::Color c = camera.clearColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case render::ClearMode::Sky:
    case render::ClearMode::Depth:
      // The sky is drawn over the viewport right after, so clearing its colour would be wasted
      // work.
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case render::ClearMode::Nothing:
      break;
  }
}

void GlRenderer::drawSky(render::Camera& camera, float aspect, const SunLight& light) {
  const render::FogAndLight& settings = render::renderSettings().values();
  const core::Transform& t = camera.transform();
  skyProgram_.use();
  setVec3(skyProgram_, "uRight", t.right());
  setVec3(skyProgram_, "uUp", t.up());
  setVec3(skyProgram_, "uForward", t.forward());
  // Half the view's extent at distance 1: a vertical field of 60 degrees gives tan 30 = 0.577, and
  // at an aspect of 2 the horizontal value is 1.155. An orthographic camera looks one way
  // everywhere, hence 0.
  const float tanY = camera.orthographic ? 0.0f : std::tan(camera.fieldOfView * core::kDegToRad * 0.5f);
  glUniform2f(skyProgram_.uniform("uTan"), tanY * aspect, tanY);
  setColor(skyProgram_, "uSky", settings.skyColor);
  // With fog on, the horizon takes the fog's colour so that distant, fully fogged meshes blend
  // into the sky.
  setColor(skyProgram_, "uHorizon", settings.fog ? settings.fogColor : settings.horizonColor);
  setVec3(skyProgram_, "uSunDirection", light.direction);
  setVec3(skyProgram_, "uSunColor", light.color);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // The core profile refuses to draw without a bound vertex array, even when no vertex attributes
  // are read.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void GlRenderer::collect(const Mat4& viewProjection, Vec3 eye, render::FrameStats& stats, bool forShadow) {
  {
    ScopeTimer timer(stats.listMs);
    gather(viewProjection, eye, stats, forShadow);
    buildBatches(items_, batches_);
    // A batch is a range of items_, and instance i must describe item i, so packing waits until
    // the batches are built.
    packInstances();
  }
  uploadInstances();
}

void GlRenderer::gather(const Mat4& viewProjection, Vec3 eye, render::FrameStats& stats, bool forShadow) {
  items_.clear();
  const std::vector<render::MeshRenderer*>& renderers = render::world().renderers();
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    render::MeshRenderer* r = renderers[i];
    // A merged renderer is drawn through its static batch; adding it here would draw it twice.
    if (static_->merged(i) || (forShadow && !r->castShadows)) continue;
    std::shared_ptr<const render::Mesh> mesh = r->drawnMesh();
    if (!mesh) {
      // Warns once per name, not once per frame; the prefix keeps a mesh and a texture of the same
      // name apart.
      if (reported_.insert("mesh " + r->mesh).second)
        core::log().warn("object \"" + r->gameObject().path() + "\" draws the unknown mesh \"" + r->mesh + "\"");
      continue;
    }
    if (mesh->indices.empty()) continue;
    const render::Material& material = r->drawnMaterial();
    if (forShadow && (material.transparent || material.unlit)) continue;
    const Mat4 model = r->transform().localToWorld();
    // The bounds are in the mesh's own space, so the model matrix is part of the test; static
    // batches are tested without one.
    if (!render::boundsVisible(viewProjection * model, r->drawnBounds())) {
      if (!forShadow) ++stats.culled;
      continue;
    }
    DrawItem item;
    // The key keeps this address. It stays valid as more meshes are added, since an unordered_map
    // does not move its elements when it grows.
    const GpuMesh& gpu = cache_->mesh(mesh);
    item.key.mesh = &gpu;
    item.key.meshOrder = gpu.order;
    // In the shadow pass the key holds the mesh alone, so objects that differ only in material can
    // share a batch.
    if (!forShadow) {
      item.key.transparent = material.transparent;
      item.key.unlit = material.unlit;
      item.key.tiling = material.tiling;
      if (!material.texture.empty()) {
        item.key.texture = cache_->texture(material.texture);
        if (!item.key.texture && reported_.insert("texture " + material.texture).second)
          core::log().warn("material \"" + material.name + "\" uses the unknown texture \"" + material.texture + "\"");
      }
      item.color = material.color;
    }
    item.model = model;
    // Elements 12 to 14 of the column-major matrix are its translation, so the distance is
    // measured to the object's origin, not to its bounds.
    item.distance = core::distance(eye, Vec3{model.m[12], model.m[13], model.m[14]});
    item.order = items_.size();
    items_.push_back(item);
  }
  gatherStatic(viewProjection, stats, forShadow);
}

void GlRenderer::gatherStatic(const Mat4& viewProjection, render::FrameStats& stats, bool forShadow) {
  for (const auto& [group, batch] : static_->batches()) {
    if (batch.gpu.indexCount == 0 || (forShadow && (!batch.castShadows || group.unlit))) continue;
    if (!render::boundsVisible(viewProjection, batch.bounds)) {
      if (!forShadow) ++stats.culled;
      continue;
    }
    DrawItem item;
    item.key = batch.key;
    // Drops the material from the key, as for single meshes. The pointer leads into static_'s own
    // batches, which are next updated at the start of the following frame.
    if (forShadow) item.key = DrawKey{.mesh = &batch.gpu, .meshOrder = batch.gpu.order};
    item.color = {1, 1, 1, 1};
    item.order = items_.size();
    items_.push_back(item);
  }
}

void GlRenderer::packInstances() {
  instances_.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    std::memcpy(instances_[i].model, items_[i].model.m, sizeof(instances_[i].model));
    const core::Color c = items_[i].color;
    instances_[i].color[0] = c.r, instances_[i].color[1] = c.g, instances_[i].color[2] = c.b,
    instances_[i].color[3] = c.a;
  }
}

void GlRenderer::uploadInstances() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Passing null first gives the buffer fresh storage, so the driver need not wait for earlier
  // draws still reading the previous pass's instances.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(InstanceData)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(InstanceData)),
                  instances_.data());
}

void GlRenderer::drawBatches(ShaderProgram& program, bool withMaterials, render::FrameStats& stats) {
  // Tracks the state the caller left, blending off, so GL state changes only where opaque and
  // transparent batches meet.
  bool blending = false;
  for (const DrawBatch& batch : batches_) {
    const DrawKey& key = items_[batch.first].key;
    const auto* mesh = static_cast<const GpuMesh*>(key.mesh);
    if (withMaterials) {
      if (key.transparent != blending) {
        blending = key.transparent;
        if (blending) {
          glEnable(GL_BLEND);
          glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
          // Transparent surfaces are still tested against depth but do not write it, so they
          // cannot hide one another; culling goes off to show their back faces too.
          glDepthMask(GL_FALSE);
          glDisable(GL_CULL_FACE);
        } else {
          glDisable(GL_BLEND);
          glDepthMask(GL_TRUE);
          glEnable(GL_CULL_FACE);
        }
      }
      glBindTexture(GL_TEXTURE_2D, key.texture ? key.texture : whiteTexture_);
      glUniform2f(program.uniform("uTiling"), key.tiling.x, key.tiling.y);
      glUniform1f(program.uniform("uUnlit"), key.unlit ? 1.0f : 0.0f);
    }
    glBindVertexArray(mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // OpenGL 3.3 has no base instance for draws, so the attributes are pointed at the batch's
    // first instance instead. The pointers take the buffer bound to GL_ARRAY_BUFFER, and the
    // vertex array must be bound already.
    pointInstanceAttributes(batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    ++stats.drawCalls;
    ++(!withMaterials ? stats.shadowCalls : key.transparent ? stats.transparentCalls : stats.opaqueCalls);
    // A mesh of 36 indices drawn 10 times adds 12 * 10 = 120 triangles.
    stats.triangles += static_cast<std::uint64_t>(mesh->indexCount / 3) * batch.count;
  }
}

Mat4 GlRenderer::shadowMatrix(render::Camera& camera, const SunLight& light) const {
  const core::Transform& t = camera.transform();
  Vec3 forward = t.forward();
  forward.y = 0;
  // A camera looking straight up or down has no horizontal direction left to normalise, so a fixed
  // one stands in.
  forward = forward.length() > 1e-4f ? forward.normalized() : Vec3{0, 0, 1};
  // The centre lies 40 * 0.6 = 24 units ahead of the camera, which spends most of the map on what
  // is in front of it.
  Vec3 centre = t.position() + forward * (kShadowRadius * 0.6f);
  // Whole texels keep the shadow's edges still while the camera moves.
  const float texel = 2 * kShadowRadius / static_cast<float>(kShadowSize);
  // For example, x = 10.05 is 128.64 texels, rounded down to 128, which gives 10.0.
  centre.x = std::floor(centre.x / texel) * texel;
  centre.z = std::floor(centre.z / texel) * texel;
  // lookAt needs an up vector that is not parallel to the view, so a nearly vertical sun uses the
  // z axis.
  const Vec3 up = std::fabs(light.direction.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  const float reach = 150;
  // The eye stands 150 units back towards the sun, and with a far plane of 300 the centre falls
  // midway in the depth range.
  const Mat4 view = Mat4::lookAt(centre - light.direction * reach, centre, up);
  return Mat4::ortho(-kShadowRadius, kShadowRadius, -kShadowRadius, kShadowRadius, 1, reach * 2) * view;
}

void GlRenderer::drawShadowMap(const Mat4& lightViewProjection, render::FrameStats& stats) {
  collect(lightViewProjection, {}, stats, true);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  // A previous camera's scissor would otherwise cut both the clear and the drawing.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the sun, more on steep slopes, so lit surfaces do
  // not shadow themselves. It is switched off again below, or the camera passes would be offset
  // too.
  glPolygonOffset(1.5f, 2.0f);
  shadowProgram_.use();
  setMat4(shadowProgram_, "uViewProjection", lightViewProjection);
  drawBatches(shadowProgram_, false, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::desktop
