/*
 * Keeps named bool values and a clock for whatever follows this animator. The values are built
 * from the declared parameters on first use, because each accessor calls ensureValues first, so
 * followers may ask in any order. After that, declare may add names, while setBool changes only
 * names that already exist.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <set>

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"

namespace engine::animation {

// Runs once; later edits to parameters or defaults have no effect on the values. With parameters
// "Open" and "Lit" and the single default true, Open starts true and Lit false. A repeated name
// keeps its first value. The values are mutable so that const readers can trigger the build.
void Animator::ensureValues() const {
  if (built_) return;
  built_ = true;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const bool start = i < defaults.size() && defaults[i];
    auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& v) { return v.first == parameters[i]; });
    if (it == values_.end()) values_.emplace_back(parameters[i], start);
  }
}

void Animator::declare(std::string_view name) {
  ensureValues();
  // An existing parameter keeps its value, so a default from the scene survives a tween declaring
  // the same name.
  if (!hasParameter(name)) values_.emplace_back(std::string(name), false);
}

bool Animator::hasParameter(std::string_view name) const {
  ensureValues();
  return std::any_of(values_.begin(), values_.end(), [&](const auto& v) { return v.first == name; });
}

void Animator::setBool(std::string_view name, bool value) {
  ensureValues();
  for (auto& [n, v] : values_)
    if (n == name) {
      v = value;
      return;
    }
  core::log().warn("animator on \"" + gameObject().path() + "\" has no parameter \"" + std::string(name) + "\"");
}

bool Animator::getBool(std::string_view name) const {
  ensureValues();
  for (const auto& [n, v] : values_)
    if (n == name) return v;
  return false;
}

// Speed scales the result: 2 turns a 0.02 second frame into 0.04, and 0 holds everything that
// follows this clock.
float Animator::deltaTime() const {
  if (!isActiveAndEnabled()) return 0;
  const core::Time& t = core::time();
  return (unscaledTime ? t.unscaledDeltaTime() : t.deltaTime()) * speed;
}

std::string Animator::validate() const {
  std::set<std::string> seen;
  for (const std::string& p : parameters) {
    if (p.empty()) return "a parameter has no name";
    if (!seen.insert(p).second) return "the parameter \"" + p + "\" is declared twice";
  }
  // Defaults pair with parameters by position, so a surplus one would belong to no name.
  if (defaults.size() > parameters.size())
    return "has " + std::to_string(defaults.size()) + " defaults for " + std::to_string(parameters.size()) +
           " parameters";
  // Tweens skip any time step that is not above 0, so a negative speed would freeze them rather
  // than play them backwards.
  if (speed < 0) return "speed must not be negative";
  return {};
}

void registerAnimator() {
  core::registry()
      .add<Animator>("Animator")
      .field("parameters", &Animator::parameters)
      .field("defaults", &Animator::defaults)
      .field("speed", &Animator::speed)
      .field("unscaledTime", &Animator::unscaledTime)
      .op("SetBoolTrue", &Animator::setBoolTrue)
      .op("SetBoolFalse", &Animator::setBoolFalse);
}

}  // namespace engine::animation
