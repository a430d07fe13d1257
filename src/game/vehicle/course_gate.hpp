// A course gate: a trigger volume on a driving course (the test course, a tutorial
// run) that counts the player's vehicle driving in and out, and writes
// "<gate> entered" and "<gate> left" to the log each time, so a run can be checked.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace game::vehicle {

class CourseGate : public engine::core::Component {
 public:
  std::string counts = "Player";  // the tag of the vehicle counted

  int enters() const { return enters_; }
  int exits() const { return exits_; }

  void onTriggerEnter(engine::core::GameObject& other) override;
  void onTriggerExit(engine::core::GameObject& other) override;

 private:
  bool counted(const engine::core::GameObject& other) const;
  int enters_ = 0;
  int exits_ = 0;
};

// Registers "CourseGate" and its field with the component registry.
void registerCourseGate();

}  // namespace game::vehicle
