// The view a window shows first when it opens straight into a level or a menu: the
// game's loading panel ("Loading..." on the dark panel colour) over the whole window,
// cheap to draw, so the window shows something while the scene starts behind it.
#pragma once

namespace engine::desktop {

class UiPainter;
class FontLibrary;

// Clears the window and draws the view; the caller swaps it onto the screen.
void drawLoadingView(UiPainter& painter, FontLibrary& fonts, int width, int height);

}  // namespace engine::desktop
