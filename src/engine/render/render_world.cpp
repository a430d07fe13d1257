/*
 * Keeps the run's lists of cameras, renderers and lights as plain pointers, which the add and
 * remove overloads fill and empty without owning the objects. Adding twice leaves one entry, and
 * removing something absent changes nothing. Cameras are handed out as a copy sorted by depth, so
 * their own list keeps its order.
 */
#include "engine/render/render_world.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/core/small_sort.hpp"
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
  // The sort has to be stable: cameras added with depths 1, 0, 1 come out as 0, 1, 1 with the two
  // at depth 1 still in enabling order.
  core::stableSortSmall(out, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

Camera* RenderWorld::mainCamera() const {
  Camera* lowest = nullptr;
  for (Camera* c : cameras_) {
    if (c->gameObject().compareTag("MainCamera")) return c;
    // The strict comparison lets the earlier camera win a tie in depth.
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
  // The cast gives null for a component of another class, which removeFrom ignores.
  removeFrom(renderers_, dynamic_cast<const MeshRenderer*>(&c));
  removeFrom(lights_, dynamic_cast<const Light*>(&c));
}

RenderWorld& world() { return core::Runtime::current().service<RenderWorld>(); }

}  // namespace engine::render
