// Texts from outside the game (a file's bytes, a scenario's words) as messages may
// print them: control bytes shown as \xNN, so a bad file cannot drive the terminal.
#pragma once

#include <string>
#include <string_view>

namespace engine::core {

std::string printable(std::string_view text);

}  // namespace engine::core
