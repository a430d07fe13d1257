/*
 * Paints the bus icon as layered shapes, where a later shape covers what lies beneath it.
 */
#include "game/art/app_icon.hpp"

#include "game/art/painter.hpp"
#include "game/art/palette.hpp"

namespace game::art {

using namespace palette;

engine::render::Texture appIcon(int size) {
  const float s = static_cast<float>(size) / 256.0f;
  // The drawing is laid out on a 256 by 256 grid with y growing upwards, and radii are scaled by s
  // as well: at size 128, (56, 30) lands on (28, 15).
  auto at = [s](float x, float y) { return Vec2{x * s, y * s}; };
  Painter p(size, size);
  p.roundedRect(at(8, 8), at(248, 248), 44 * s, kStopBlue);
  p.roundedRect(at(20, 20), at(236, 110), 32 * s, kAsphalt);
  // Wheels under the body, the body, its roof sign and windscreen, then the lamps.
  p.roundedRect(at(56, 30), at(92, 70), 8 * s, kTyre);
  p.roundedRect(at(164, 30), at(200, 70), 8 * s, kTyre);
  p.roundedRect(at(44, 52), at(212, 218), 22 * s, kBusYellow);
  p.roundedRect(at(88, 196), at(168, 212), 6 * s, kMarkerGreen);
  p.roundedRect(at(58, 118), at(198, 186), 12 * s, kGlass);
  p.circle(at(72, 82), 11 * s, kHeadlight);
  p.circle(at(184, 82), 11 * s, kHeadlight);
  p.roundedRect(at(100, 72), at(156, 92), 6 * s, kChrome);
  return p.take();
}

}  // namespace game::art
