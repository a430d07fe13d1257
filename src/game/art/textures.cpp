/*
 * Paints the HUD icons, the interface panels and the surface grain with Painter, each function
 * starting a fresh canvas and returning the finished texture. Most icons go through outlined,
 * which runs one drawing function twice, so a shape and its dark edge come from the same
 * coordinates. The icon table ties names to these functions; iconNames lists it and icon looks a
 * name up in it. Shapes are placed in literal pixels with y upwards, so changing a size constant
 * alone would not scale the drawing. Later shapes cover earlier ones, which makes the order of
 * calls part of each picture.
 */
#include "game/art/textures.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "game/art/painter.hpp"

namespace game::art {

namespace {

using engine::core::kPi;

// The main shapes are plain white; the edge colour is dark and partly see-through, so it softens
// into whatever lies behind the icon.
const Color kInk{1, 1, 1, 1};
const Color kEdge{0.08f, 0.1f, 0.16f, 0.55f};

// Draws SHAPE twice: once grown and dark for the edge, once in white on top.
void outlined(Painter& p, const std::function<void(Painter&, Color, float)>& shape) {
  // The last argument is how many pixels the shape must grow. A shape that ignores it gets no
  // visible edge, because the white pass would cover the dark one exactly.
  shape(p, kEdge, 5);
  shape(p, kInk, 0);
}

// Paints an arrow turned by angle radians, counter-clockwise from pointing right. The local
// function at turns an offset about the centre: with angle kPi / 2 the tip (46, 0) lands at (64,
// 110), near the top as y runs upwards.
void arrow(Painter& p, float angle) {
  const Vec2 c{64, 64};
  auto at = [&](float x, float y) {
    const float s = std::sin(angle), co = std::cos(angle);
    return Vec2{c.x + x * co - y * s, c.y + x * s + y * co};
  };
  outlined(p, [&](Painter& q, Color col, float grow) {
    // Seven points: the tip, then round the head and shaft. The shaft's half width grows by only
    // half of grow, so its long sides get an edge of 2.5 pixels while its back end gets 5.
    q.polygon({at(46 + grow, 0), at(0, 42 + grow), at(0, 18 + grow * 0.5f), at(-44 - grow, 18 + grow * 0.5f),
               at(-44 - grow, -18 - grow * 0.5f), at(0, -18 - grow * 0.5f), at(0, -42 - grow)},
              col);
  });
}

// The two pedals differ in proportion only: gas is upright, 60 by 108 pixels, and brake is wide,
// 88 by 80.
Texture pedal(bool gas) {
  Painter p(kIconSize, kIconSize);
  const float w = gas ? 30 : 44, h = gas ? 54 : 40;
  outlined(p, [&](Painter& q, Color c, float g) {
    q.roundedRect({64 - w - g, 64 - h - g}, {64 + w + g, 64 + h + g}, 14 + g, c);
  });
  const Color ridge{0.55f, 0.6f, 0.68f, 1};
  // Ridges every 14 pixels, inset from the sides. Gas runs from y 24 to at most 106 and gets six;
  // brake runs from 38 to at most 92 and gets four.
  for (float y = 64 - h + 14; y <= 64 + h - 12; y += 14)
    p.roundedRect({64 - w + 10, y - 3}, {64 + w - 10, y + 3}, 3, ridge);
  return p.take();
}

// The rim takes its edge by growing in width while its radius stays put. One spoke points straight
// down and the other two go sideways, slightly upwards.
Texture steeringWheel() {
  Painter p(kIconSize, kIconSize);
  outlined(p, [&](Painter& q, Color c, float g) {
    q.ring({64, 64}, 50, 14 + g, c);
    q.circle({64, 64}, 14 + g * 0.5f, c);
    q.line({64, 64}, {64, 16}, 12 + g, c);
    q.line({64, 64}, {20, 74}, 12 + g, c);
    q.line({64, 64}, {108, 74}, 12 + g, c);
  });
  p.circle({64, 64}, 6, {0.9f, 0.2f, 0.2f, 1});
  return p.take();
}

// The bell is a concave outline, narrow at the left and flaring to the right from x 54. The
// mouthpiece overlaps its left end by six pixels, so no seam shows between them.
Texture horn() {
  Painter p(kIconSize, kIconSize);
  outlined(p, [&](Painter& q, Color c, float g) {
    q.polygon({{26 - g, 50 - g}, {54, 50 - g}, {100 + g, 22 - g}, {100 + g, 106 + g}, {54, 78 + g}, {26 - g, 78 + g}},
              c);
    q.roundedRect({16 - g, 54 - g}, {32 + g, 74 + g}, 4, c);
  });
  p.circle({64, 64}, 7, {0.55f, 0.6f, 0.68f, 1});
  return p.take();
}

// The gap between the bars is 16 pixels; with both edges grown by 5 it is still 6, so the dark
// edges do not run together.
Texture pauseIcon() {
  Painter p(kIconSize, kIconSize);
  outlined(p, [&](Painter& q, Color c, float g) {
    q.roundedRect({34 - g, 24 - g}, {56 + g, 104 + g}, 6 + g, c);
    q.roundedRect({72 - g, 24 - g}, {94 + g, 104 + g}, 6 + g, c);
  });
  return p.take();
}

// The small box starts at y 90, below the body's top at 96, so the two join into one outline. The
// lens is then painted from the outside in, with its glint last.
Texture cameraIcon() {
  Painter p(kIconSize, kIconSize);
  outlined(p, [&](Painter& q, Color c, float g) {
    q.roundedRect({14 - g, 30 - g}, {114 + g, 96 + g}, 12 + g, c);
    q.roundedRect({40 - g, 90 - g}, {72 + g, 106 + g}, 5 + g, c);
  });
  p.circle({64, 62}, 24, {0.2f, 0.24f, 0.32f, 1});
  p.circle({64, 62}, 15, {0.45f, 0.6f, 0.8f, 1});
  p.circle({58, 68}, 5, {1, 1, 1, 0.8f});
  return p.take();
}

// The loudspeaker shared by the sound-on and sound-off icons; it fills the left half and leaves
// the right for the waves or the cross.
void speaker(Painter& p) {
  outlined(p, [&](Painter& q, Color c, float g) {
    q.polygon({{14 - g, 48 - g}, {36, 48 - g}, {62 + g, 22 - g}, {62 + g, 106 + g}, {36, 80 + g}, {14 - g, 80 + g}}, c);
  });
}

Texture soundIcon(bool on) {
  Painter p(kIconSize, kIconSize);
  speaker(p);
  if (on) {
    outlined(p, [&](Painter& q, Color c, float g) {
      // Two waves about the same centre, each spanning 56.25 degrees above and below the
      // horizontal.
      q.arc({62, 64}, 22, 9 + g, -kPi / 3.2f, kPi / 3.2f, c);
      q.arc({62, 64}, 42, 9 + g, -kPi / 3.2f, kPi / 3.2f, c);
    });
  } else {
    const Color red{0.92f, 0.22f, 0.2f, 1};
    // Both dark strokes go down before either red one. Painting each stroke complete in turn would
    // draw the second one's edge across the first where they cross.
    p.line({76, 44}, {112, 84}, 16, kEdge);
    p.line({76, 84}, {112, 44}, 16, kEdge);
    p.line({76, 44}, {112, 84}, 11, red);
    p.line({76, 84}, {112, 44}, 11, red);
  }
  return p.take();
}

// Coloured throughout, so it does not use outlined. The darker disc sits six pixels lower than the
// gold one and shows beneath it as the coin's thickness.
Texture coin() {
  Painter p(kIconSize, kIconSize);
  p.circle({64, 60}, 54, {0.65f, 0.42f, 0.05f, 1});
  p.circle({64, 66}, 54, {1, 0.78f, 0.15f, 1});
  p.ring({64, 66}, 42, 5, {0.85f, 0.58f, 0.08f, 1});
  std::vector<Vec2> star;
  // Ten corners 36 degrees apart, alternating between radius 30 and 13, give a five-pointed star.
  // The first is at 90 degrees, (64, 96), so one point faces up.
  for (int i = 0; i < 10; ++i) {
    const float a = kPi / 2 + static_cast<float>(i) * kPi / 5, r = i % 2 == 0 ? 30.0f : 13.0f;
    star.push_back({64 + std::cos(a) * r, 66 + std::sin(a) * r});
  }
  p.polygon(star, {1, 0.93f, 0.55f, 1});
  // A gloss on the upper left of the rim, from 99 to 153 degrees.
  p.arc({64, 66}, 48, 5, kPi * 0.55f, kPi * 0.85f, {1, 1, 1, 0.7f});
  return p.take();
}

// The shackle is a half ring whose ends, at x 64 - 26 = 38 and 64 + 26 = 90, are carried down by
// two short lines into the body. The body comes last in each pass and covers their lower ends.
Texture lockIcon() {
  Painter p(kIconSize, kIconSize);
  outlined(p, [&](Painter& q, Color c, float g) {
    q.arc({64, 70}, 26, 12 + g, 0, kPi, c);
    q.line({38, 70}, {38, 60}, 12 + g, c);
    q.line({90, 70}, {90, 60}, 12 + g, c);
    q.roundedRect({24 - g, 14 - g}, {104 + g, 70 + g}, 10 + g, c);
  });
  p.circle({64, 46}, 9, {0.2f, 0.24f, 0.32f, 1});
  p.roundedRect({60, 24}, {68, 44}, 3, {0.2f, 0.24f, 0.32f, 1});
  return p.take();
}

// The road sign for parking: a white "P" on a blue rounded square with a white border.
Texture parkingSign() {
  // Three nested squares leave a dark edge of 4 pixels and a white border of 7 around the blue.
  Painter p(kIconSize, kIconSize);
  p.roundedRect({8, 8}, {120, 120}, 22, kEdge);
  p.roundedRect({12, 12}, {116, 116}, 19, kInk);
  p.roundedRect({19, 19}, {109, 109}, 14, {0.12f, 0.36f, 0.78f, 1});
  // The letter: a stem, and a bowl of two bars closed by a half ring on the right.
  const float stem = 44, top = 96, bowlLow = 60, weight = 14, bowl = (top - bowlLow) / 2;
  p.roundedRect({stem - weight / 2, 30}, {stem + weight / 2, top}, 3, kInk);
  p.line({stem, top - weight / 2}, {72, top - weight / 2}, weight, kInk);
  p.line({stem, bowlLow + weight / 2}, {72, bowlLow + weight / 2}, weight, kInk);
  // The radius is 18 - 7 = 11 about y 78, so the half ring ends at y 89 and 67, the middle heights
  // of the two bars. Changing top, bowlLow or weight moves all three together.
  p.arc({72, (top + bowlLow) / 2}, bowl - weight / 2, weight, -kPi / 2, kPi / 2, kInk);
  return p.take();
}

// The one table of icons, built on first use and kept for the rest of the program. As a map it is
// ordered by name, and iconNames follows that order.
const std::map<std::string, std::function<Texture()>>& iconMakers() {
  static const std::map<std::string, std::function<Texture()>> makers = {
      {"icon_pedal_gas", [] { return pedal(true); }},
      {"icon_pedal_brake", [] { return pedal(false); }},
      {"icon_arrow_left",
       [] {
         Painter p(kIconSize, kIconSize);
         arrow(p, kPi);
         return p.take();
       }},
      {"icon_arrow_right",
       [] {
         Painter p(kIconSize, kIconSize);
         arrow(p, 0);
         return p.take();
       }},
      {"icon_arrow_up",
       [] {
         Painter p(kIconSize, kIconSize);
         arrow(p, kPi / 2);
         return p.take();
       }},
      {"icon_arrow_down",
       [] {
         Painter p(kIconSize, kIconSize);
         arrow(p, -kPi / 2);
         return p.take();
       }},
      {"icon_steering_wheel", steeringWheel},
      {"icon_horn", horn},
      {"icon_pause", pauseIcon},
      {"icon_camera", cameraIcon},
      {"icon_sound_on", [] { return soundIcon(true); }},
      {"icon_sound_off", [] { return soundIcon(false); }},
      {"icon_coin", coin},
      {"icon_lock", lockIcon},
      {"icon_parking", parkingSign},
  };
  return makers;
}

}  // namespace

// An opaque, nearly white base, so that multiplying a surface by it darkens the colour only a
// little. The texture is set to repeat because it is tiled over large surfaces.
Texture surfaceGrain(float amount, unsigned seed) {
  Painter p(kGrainSize, kGrainSize, {0.94f, 0.94f, 0.94f, 1});
  p.noise(amount, seed);
  Texture t = p.take();
  t.repeat = true;
  return t;
}

// The dark, see-through shape shows round the white one by 3 pixels below, 2 at the sides and 1
// above, which reads as a soft shadow falling downwards.
Texture uiPanel() {
  Painter p(kPanelSize, kPanelSize);
  p.roundedRect({0, 0}, {64, 64}, 20, {0.1f, 0.12f, 0.2f, 0.35f});
  p.roundedRect({2, 3}, {62, 63}, 18, {1, 1, 1, 1});
  return p.take();
}

// The white face starts at y 5, so the grey beneath shows as a lip along the bottom and makes the
// button look raised.
Texture uiButton() {
  Painter p(kPanelSize, kPanelSize);
  p.roundedRect({0, 0}, {64, 60}, 18, {0.55f, 0.58f, 0.64f, 1});
  p.roundedRect({0, 5}, {64, 64}, 18, {1, 1, 1, 1});
  p.roundedRect({6, 36}, {58, 58}, 12, {1, 1, 1, 0.35f});
  return p.take();
}

// A radius of 62 about (64, 64) leaves two pixels free on each side for the soft edge.
Texture uiCircle() {
  Painter p(kCircleSize, kCircleSize);
  p.circle({64, 64}, 62, {1, 1, 1, 1});
  return p.take();
}

Texture uiBar() {
  Painter p(kBarWidth, kBarHeight);
  p.roundedRect({0, 0}, {64, 32}, 15, {1, 1, 1, 1});
  return p.take();
}

// Built once from the table; the reference stays valid, so callers may keep it.
const std::vector<std::string>& iconNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, maker] : iconMakers()) out.push_back(name);
    return out;
  }();
  return names;
}

// Paints the icon anew on each call and keeps no copy. An unknown name throws
// std::invalid_argument before anything is painted.
Texture icon(const std::string& name) {
  auto it = iconMakers().find(name);
  if (it == iconMakers().end()) throw std::invalid_argument("there is no HUD icon \"" + name + "\"");
  return it->second();
}

}  // namespace game::art
