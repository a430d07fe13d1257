// The screen the UI lays itself out on, in pixels. The window sets it when it opens
// and on every resize, a scenario's `screen W H` sets it headless; canvases follow it
// at the next layout.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine::ui {

inline constexpr core::Vec2 kDefaultScreenSize{1280, 720};

class Screen : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Ui; }
  core::Vec2 size = kDefaultScreenSize;
};

// The current run's screen size; the default size when no run exists.
core::Vec2 screenSize();
// Sizes below one pixel are raised to one.
void setScreenSize(core::Vec2 size);

}  // namespace engine::ui
