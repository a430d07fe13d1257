// Where an arrow key takes the keyboard's highlight: to the nearest button in that
// direction on the screen, so Left and Right go along a row and Up and Down cross the
// rows of a grid.
#pragma once

#include <vector>

#include "engine/ui/rect.hpp"

namespace game::platform {

enum class FocusDirection { Left, Right, Up, Down };

// The index in RECTS (screen rects, +Y up) of the nearest one in DIRECTION from
// RECTS[FROM], or -1 when none is. A rect counts when its centre lies ahead and, going
// Left or Right, it shares some of the row's height, going Up or Down its edge is no
// further off to the side than its centre is ahead; the one nearest ahead and least
// off to the side wins, and of equals the first in RECTS.
int nearestInDirection(const std::vector<engine::ui::Rect>& rects, size_t from, FocusDirection direction);

}  // namespace game::platform
