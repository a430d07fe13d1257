// Bounds on content files, so a hostile or broken file cannot exhaust memory or the
// stack: the level scenes hold every level and stay far below these.
#pragma once

#include <cstddef>

namespace engine::content {

struct Limits {
  std::size_t maxBytes = 64u * 1024u * 1024u;
  int maxDepth = 64;  // arrays and objects inside one another
};

}  // namespace engine::content
