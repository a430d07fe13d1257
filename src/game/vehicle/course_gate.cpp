#include "game/vehicle/course_gate.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reflection.hpp"

namespace game::vehicle {

// The vehicle's colliders may sit on child objects: its tag is on the body's object.
bool CourseGate::counted(const engine::core::GameObject& other) const {
  for (const engine::core::GameObject* o = &other; o; o = o->parent())
    if (o->compareTag(counts)) return true;
  return false;
}

void CourseGate::onTriggerEnter(engine::core::GameObject& other) {
  if (!counted(other)) return;
  ++enters_;
  engine::core::log().info(gameObject().name + " entered");
}

void CourseGate::onTriggerExit(engine::core::GameObject& other) {
  if (!counted(other)) return;
  ++exits_;
  engine::core::log().info(gameObject().name + " left");
}

void registerCourseGate() {
  engine::core::registry().add<CourseGate>("CourseGate").field("counts", &CourseGate::counts);
}

}  // namespace game::vehicle
