// The per-instance attributes of the mesh shader: a model matrix and a colour.
#pragma once

#include <cstddef>

namespace engine::desktop {

struct InstanceData {
  float model[16];
  float color[4];
};

// With the instance buffer bound: turns on attributes 4-8 with divisor 1.
void enableInstanceAttributes();
// Points attributes 4-8 at the instance FIRST of the bound instance buffer.
void pointInstanceAttributes(std::size_t first);

}  // namespace engine::desktop
