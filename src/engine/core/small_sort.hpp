// A stable sort for the few items of a frame's short lists (cameras, canvas layers): an
// insertion sort, which needs no buffer, where std::stable_sort allocates one.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine::core {

template <class T, class Less>
void stableSortSmall(std::vector<T>& items, Less less) {
  for (std::size_t i = 1; i < items.size(); ++i)
    for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

}  // namespace engine::core
