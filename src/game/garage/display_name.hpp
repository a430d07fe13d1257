// A stored name made fit for a label: control characters and broken UTF-8 dropped, and
// cut to a number of characters, so any stored text shows as plain, short text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game::garage {

std::string displayName(std::string_view stored, std::size_t maxCharacters);

}  // namespace game::garage
