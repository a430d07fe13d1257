// The game's procedural art, registered by name into the engine's mesh, texture,
// sprite and material libraries, so scene files name it ("mesh": "bus_city",
// "material": "art_world", "sprite": "icon_horn"). Meshes and textures are made the
// first time something draws them.
#pragma once

#include <string>
#include <vector>

namespace game::art {

// Registers every mesh, texture, sprite and material, and the sounds. Calling it again
// changes nothing.
void registerArt();

// The route level's materials: car skins, ground looks, lights and the rival's paint.
void addRouteMaterials();

// The names registered, for tools and tests.
std::vector<std::string> meshNames();
std::vector<std::string> textureNames();

}  // namespace game::art
