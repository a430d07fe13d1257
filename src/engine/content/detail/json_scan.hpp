// The places of faults in a content file's structure, found before it is parsed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/content/detail/json_source.hpp"
#include "engine/content/limits.hpp"

namespace engine::content::detail {

// Refuses (ContentFault, with the JSON path) nesting past the limit, a key written twice
// in one object (naming both lines) and a number no double holds. Text that is not JSON
// is left for the parser to report.
void scanStructure(std::string_view text, const Limits& limits);

// "line L, column C" of a byte of TEXT, both counted from 1.
std::string lineAndColumn(std::string_view text, std::size_t byte);

}  // namespace engine::content::detail
