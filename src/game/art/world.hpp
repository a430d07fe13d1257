// The level's surroundings: road pieces with lane markings and kerbs, pavements,
// grass, buildings and trees. Road pieces are 10 m long along Z, centred on the origin,
// their surface at y = 0; the carriageway is kRoadWidth wide with a pavement each side.
#pragma once

#include "game/art/mesh_builder.hpp"

namespace game::art {

inline constexpr float kRoadWidth = 7.0f;
inline constexpr float kPieceLength = 10.0f;
inline constexpr float kKerbWidth = 0.3f;
inline constexpr float kKerbHeight = 0.15f;
inline constexpr float kPavementWidth = 3.0f;

Mesh roadStraight();
// The same with its left side open to a side street: no kerb or pavement there.
Mesh roadOpenLeft();
Mesh roadJunction();
Mesh roadPlain();
Mesh pavementPiece();
Mesh grassGround();
// Office and housing blocks: storeys high, in one of a few colours by VARIANT.
Mesh building(int storeys, int variant);
Mesh treeRound();
Mesh treePine();
Mesh lampPost();

}  // namespace game::art
