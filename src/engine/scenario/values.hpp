// Reading and writing the values scenario lines name: stored settings, run-wide
// fields, operation arguments and object placement.
#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/scenario/commands.hpp"

namespace engine::scenario {

// The run-wide field KEY ("Class.field"); stops the file when none is registered.
const core::StaticField& staticField(const std::string& key);
// The word at I of ARGS read as a value of the same type as LIKE.
core::StaticValue staticValueFrom(const Args& args, std::size_t i, const core::StaticValue& like);
// The word at I of ARGS as the argument an operation of kind KIND takes.
core::OpArg operationArg(const Args& args, std::size_t i, core::ArgKind kind);

// Moves OBJECT (and its body, if it has one) to POSITION and ROTATION, velocities zeroed.
void placeObject(core::GameObject& object, core::Vec3 position, core::Quat rotation);

// The angle between two yaws in degrees, from 0 to 180.
double yawDifference(double a, double b);

}  // namespace engine::scenario
