// Who the game is to the system: the name of its data folder and the prefix of its error
// lines, and the title of its window. The engine takes them from here.
#pragma once

#include "engine/desktop/window.hpp"

namespace app {

inline constexpr const char* kAppName = "kerbside";
inline constexpr const char* kAppTitle = "Kerbside";

// The window options the game starts from: its name and title, and the renderer
// measurement when KERBSIDE_BENCH=1.
engine::desktop::WindowOptions defaultWindowOptions();

}  // namespace app
