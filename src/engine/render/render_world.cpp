#include "engine/render/render_world.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine::render {

namespace {

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void removeFrom(std::vector<T*>& list, const T* item) {
  if (item) list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

std::vector<Camera*> RenderWorld::cameras() const {
  std::vector<Camera*> out;
  cameras(out);
  return out;
}

void RenderWorld::cameras(std::vector<Camera*>& out) const {
  out.assign(cameras_.begin(), cameras_.end());
  // An insertion sort: stable, and it needs no buffer (a frame has a few cameras).
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

Camera* RenderWorld::mainCamera() const {
  Camera* lowest = nullptr;
  for (Camera* c : cameras_) {
    if (c->gameObject().compareTag("MainCamera")) return c;
    if (!lowest || c->depth < lowest->depth) lowest = c;
  }
  return lowest;
}

void RenderWorld::add(Camera& c) { addOnce(cameras_, c); }
void RenderWorld::remove(Camera& c) { removeFrom(cameras_, &c); }
void RenderWorld::add(MeshRenderer& r) { addOnce(renderers_, r); }
void RenderWorld::remove(MeshRenderer& r) { removeFrom(renderers_, &r); }
void RenderWorld::add(Light& l) { addOnce(lights_, l); }
void RenderWorld::remove(Light& l) { removeFrom(lights_, &l); }

void RenderWorld::componentDestroyed(core::Component& c) {
  // A component destroyed without a disable (it was never enabled) must not linger.
  removeFrom(cameras_, dynamic_cast<const Camera*>(&c));
  removeFrom(renderers_, dynamic_cast<const MeshRenderer*>(&c));
  removeFrom(lights_, dynamic_cast<const Light*>(&c));
}

RenderWorld& world() { return core::Runtime::current().service<RenderWorld>(); }

}  // namespace engine::render
