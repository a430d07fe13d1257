/*
 * Tells the bound vertex array how InstanceData records feed attributes 4 to 8.
 */
#include "engine/desktop/instance_layout.hpp"

#include "engine/desktop/gl.hpp"

namespace engine::desktop {

void enableInstanceAttributes() {
  for (GLuint a = 4; a <= 8; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  pointInstanceAttributes(0);
}

void pointInstanceAttributes(std::size_t first) {
  const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  const std::size_t base = first * sizeof(InstanceData);
  // A matrix attribute takes four locations of four floats. With 80-byte records and first = 2,
  // the base is 160 and column 1 starts at 176.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, model) + c * 4 * sizeof(float)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
}

}  // namespace engine::desktop
