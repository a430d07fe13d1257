/*
 * Turns words of a scenario line into typed engine values and passes object placement on to
 * physics. The wanted type comes from the engine side, as a sample value or an operation's kind,
 * and it selects which Args reader runs.
 */
#include "engine/scenario/values.hpp"

#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/physics/physics.hpp"

namespace engine::scenario {

const core::StaticField& staticField(const std::string& key) {
  const core::StaticField* f = core::statics().find(key);
  if (!f) throw ScenarioError("no run-wide field \"" + key + "\" is registered");
  return *f;
}

core::StaticValue staticValueFrom(const Args& args, std::size_t i, const core::StaticValue& like) {
  if (std::holds_alternative<bool>(like)) {
    // The capitalised spellings are tried first; any other word is left to args.boolean.
    const std::string& w = args.word(i);
    if (w == "True") return true;
    if (w == "False") return false;
    return args.boolean(i);
  }
  if (std::holds_alternative<int>(like)) return args.integer(i);
  if (std::holds_alternative<float>(like)) return args.number(i);
  if (std::holds_alternative<std::string>(like)) return args.word(i);
  // No return follows this call, so args.fail must not come back to here.
  args.fail("a run-wide field that holds a reference cannot be written from a scenario");
}

core::OpArg operationArg(const Args& args, std::size_t i, core::ArgKind kind) {
  switch (kind) {
    case core::ArgKind::None:
      // A surplus word stops the operation instead of being ignored.
      if (args.has(i)) args.fail("the operation takes no argument");
      return std::monostate{};
    case core::ArgKind::Bool:
      return args.boolean(i);
    case core::ArgKind::Int:
      return args.integer(i);
    case core::ArgKind::Float:
      return args.number(i);
    case core::ArgKind::Text:
      return args.word(i);
  }
  return std::monostate{};
}

void placeObject(core::GameObject& object, core::Vec3 position, core::Quat rotation) {
  physics::placeBody(object, position, rotation);
}

double yawDifference(double a, double b) {
  // Whole turns drop out first, then the shorter way round is taken: 350 and 10 differ by 340,
  // which gives 20.
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

}  // namespace engine::scenario
