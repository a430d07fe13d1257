// The game's colours: bright, clean and readable on a small screen.
#pragma once

#include "game/art/mesh_builder.hpp"

namespace game::art::palette {

// Being inline, each colour is one object shared by the files that include this header, where a
// plain const would give each its own copy.
inline const Color kAsphalt = rgb(72, 76, 84);
inline const Color kLaneWhite = rgb(245, 245, 240);
inline const Color kLaneYellow = rgb(255, 204, 40);
inline const Color kKerb = rgb(200, 200, 196);
inline const Color kPavement = rgb(214, 206, 190);
inline const Color kGrass = rgb(112, 186, 84);
inline const Color kGlass = rgb(40, 62, 84);
inline const Color kTyre = rgb(34, 34, 38);
inline const Color kRim = rgb(210, 214, 220);
inline const Color kChrome = rgb(190, 196, 204);
inline const Color kDark = rgb(52, 54, 60);
inline const Color kHeadlight = rgb(255, 250, 220);
inline const Color kTaillight = rgb(220, 30, 40);
// Also the small box on the front of barrierBase().
inline const Color kIndicator = rgb(255, 150, 20);
inline const Color kBusYellow = rgb(255, 190, 20);
inline const Color kCoachWhite = rgb(240, 244, 248);
inline const Color kCoachBlue = rgb(30, 110, 200);
inline const Color kSchoolOrange = rgb(250, 160, 10);
inline const Color kMarkerGreen = rgb(60, 220, 90);
// Shared by the bus stop's roof and sign and the station's sign.
inline const Color kStopBlue = rgb(20, 110, 210);
// Alternates with kWhite on the marker post and barrier arm, so keep the two easy to tell apart.
inline const Color kBarrierRed = rgb(225, 40, 40);
inline const Color kWhite = rgb(250, 250, 250);
// Also the stick of fireworkRocket().
inline const Color kTrunk = rgb(120, 84, 52);
inline const Color kLeaf = rgb(70, 160, 70);

}  // namespace game::art::palette
