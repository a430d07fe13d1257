// The component registry as JSON, for the content tools (the game's --list-components):
// every class with its base, its fields and their kinds (and, for references, the class
// they hold), its operations with their argument kinds and its named routines; the
// run-wide fields with their types; and the constants the code shares with the tools.
// Classes are sorted by name so the text changes only where the registry does.
#pragma once

#include <string>

namespace engine::content {

std::string registryJson();

}  // namespace engine::content
