// Animator: a state holder for animations driven by bool parameters ("Open" on a
// station door). Parameters are declared in the scene file or by the tweens the
// animator drives; setting an undeclared one is a content slip that the log reports.
// While the animator is disabled (or its object inactive) what it drives stands still.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"

namespace engine::animation {

class Animator : public core::Component {
 public:
  std::vector<std::string> parameters;  // declared bool parameters
  std::vector<bool> defaults;           // start values, by position in parameters; missing ones are false
  float speed = 1;                      // multiplies the time of every tween it drives
  bool unscaledTime = false;            // runs on while the time scale is 0 (pause menus)

  void setBool(std::string_view name, bool value);
  // False for an undeclared parameter.
  bool getBool(std::string_view name) const;
  bool hasParameter(std::string_view name) const;
  // For button bindings, which pass one argument: the parameter's name.
  void setBoolTrue(const std::string& name) { setBool(name, true); }
  void setBoolFalse(const std::string& name) { setBool(name, false); }
  // Adds a parameter (false) unless it exists.
  void declare(std::string_view name);

  // The animation time that passes this frame: 0 while disabled or inactive.
  float deltaTime() const;

  std::string validate() const override;

 private:
  void ensureValues() const;
  mutable std::vector<std::pair<std::string, bool>> values_;
  mutable bool built_ = false;
};

// Registers "Animator", its fields and operations with the component registry.
void registerAnimator();

}  // namespace engine::animation
