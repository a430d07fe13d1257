#include "game/platform/focus_moves.hpp"

#include <gtest/gtest.h>

namespace {

using engine::ui::Rect;
using game::platform::FocusDirection;
using game::platform::nearestInDirection;

TEST(FocusMoves, ArrowsGoToTheNearestButtonThatWay) {
  // A row of two, a button under the first, one far off low right, one high in the
  // left corner (screen pixels, +Y up).
  const std::vector<Rect> screen = {
      {0, 100, 100, 50}, {120, 100, 100, 50}, {0, 0, 100, 50}, {400, -200, 100, 50}, {-300, 300, 100, 50}};
  struct Case {
    size_t from;
    FocusDirection direction;
    int to;
  };
  const Case cases[] = {
      {0, FocusDirection::Right, 1},
      {1, FocusDirection::Left, 0},
      // Left and Right keep to the row: the far button below is not "right".
      {1, FocusDirection::Right, -1},
      {2, FocusDirection::Right, -1},
      {0, FocusDirection::Down, 2},
      {1, FocusDirection::Down, 2},
      // Straight above beats a little off to the side at the same height.
      {2, FocusDirection::Up, 0},
      // Up may reach across to a corner no further off than it is above.
      {0, FocusDirection::Up, 4},
      {1, FocusDirection::Up, -1},
      {3, FocusDirection::Up, 1},
      {4, FocusDirection::Left, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nearestInDirection(screen, c.from, c.direction), c.to)
        << "from " << c.from << " going " << static_cast<int>(c.direction);
  EXPECT_EQ(nearestInDirection(screen, 9, FocusDirection::Up), -1);
}

TEST(FocusMoves, OfTwoEqualButtonsTheFirstWins) {
  // A wide button over two halves: Down goes to the first listed (reading order).
  const std::vector<Rect> screen = {{0, 100, 200, 50}, {0, 0, 90, 50}, {110, 0, 90, 50}};
  EXPECT_EQ(nearestInDirection(screen, 0, FocusDirection::Down), 1);
  EXPECT_EQ(nearestInDirection({screen[0], screen[2], screen[1]}, 0, FocusDirection::Down), 1);
}

}  // namespace
