// Attributes 0-3 of the mesh shader (position, normal, colour, uv) on the bound vertex array
// and buffer, for a vertex layout of those four members; the colour in bytes (0-255 read as
// 0-1) or in floats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/desktop/gl.hpp"

namespace engine::desktop {

template <class Vertex>
void meshVertexAttributes() {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  constexpr bool byteColour = std::is_same_v<std::remove_extent_t<decltype(Vertex::color)>, std::uint8_t>;
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, byteColour ? GL_UNSIGNED_BYTE : GL_FLOAT, byteColour ? GL_TRUE : GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

}  // namespace engine::desktop
