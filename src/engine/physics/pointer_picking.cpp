/*
 * Finds the scene object under a pointer by casting the main camera's ray into the physics world,
 * no farther than the camera's far clip distance.
 */
#include "engine/physics/pointer_picking.hpp"

#include "engine/core/runtime.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/screen.hpp"

namespace engine::physics {

void usePointerPicking(core::Runtime& rt) {
  // The picker keeps a reference to RT, so RT must outlive it.
  rt.service<ui::EventSystem>().setWorldPicker([&rt](core::Vec2 point) -> core::GameObject* {
    const render::Camera* camera = rt.service<render::RenderWorld>().mainCamera();
    if (!camera) return nullptr;
    const render::Ray ray = camera->screenPointToRay(point, ui::screenSize());
    RaycastHit hit;
    if (!rt.service<PhysicsWorld>().raycast(ray.origin, ray.direction, camera->farClip, &hit)) return nullptr;
    return hit.object;
  });
}

}  // namespace engine::physics
