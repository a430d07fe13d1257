/*
 * Reads and writes the size held by the run's Screen service; reading works without a run, while
 * writing goes through Runtime::current().
 */
#include "engine/ui/screen.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"

namespace engine::ui {

core::Vec2 screenSize() {
  core::Runtime* rt = core::Runtime::currentOrNull();
  return rt ? rt->service<Screen>().size : kDefaultScreenSize;
}

void setScreenSize(core::Vec2 size) {
  core::Runtime::current().service<Screen>().size = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

}  // namespace engine::ui
