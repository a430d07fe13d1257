#include "game/art/props.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "game/art/palette.hpp"

namespace game::art {

namespace {

using engine::core::kPi;
namespace pal = palette;

}  // namespace

Mesh busStop() {
  MeshBuilder b;
  const Color frame = rgb(90, 96, 110), glass = rgb(170, 210, 230);
  for (float x : {-1.9f, 1.9f})
    for (float z : {-0.7f, 0.6f}) b.box({x, 1.2f, z}, {0.1f, 2.4f, 0.1f}, frame);
  // Spans y 2.40 to 2.54, so it rests on top of the 2.4 m posts.
  b.bevelBox({0, 2.47f, 0}, {4.2f, 0.14f, 1.8f}, 0.1f, pal::kStopBlue);
  b.box({0, 1.35f, -0.72f}, {3.7f, 1.9f, 0.04f}, glass);
  b.box({0, 0.45f, -0.45f}, {2.4f, 0.08f, 0.4f}, rgb(150, 110, 70));
  for (float x : {-1.0f, 1.0f}) b.box({x, 0.22f, -0.45f}, {0.08f, 0.44f, 0.3f}, frame);
  // The stop sign on its pole at the kerb.
  b.cylinder({2.6f, 0, 0.7f}, {0, 1, 0}, 0.05f, 2.6f, 8, frame);
  // The quarter turn about Y points the discs' axis along X, so the sign is read from along the
  // kerb, not from across it.
  b.setFrame({2.6f, 2.7f, 0.7f}, Quat::axisAngle({0, 1, 0}, kPi / 2));
  b.cylinder({0, 0, -0.03f}, {0, 0, 1}, 0.32f, 0.06f, 16, pal::kStopBlue);
  // Thicker than the blue disc by 0.01 on each side, so the white centre shows on both faces
  // instead of being buried.
  b.cylinder({0, 0, -0.04f}, {0, 0, 1}, 0.2f, 0.08f, 16, pal::kWhite);
  // Without the reset the slab below would be turned and lifted to the sign's height.
  b.resetFrame();
  b.box({0, 0.06f, 0}, {4.6f, 0.12f, 2.2f}, pal::kPavement);
  return b.build();
}

Mesh passenger(int variant) {
  static const std::array<Color, 6> kShirts = {rgb(230, 60, 60),  rgb(60, 130, 230), rgb(250, 190, 40),
                                               rgb(120, 200, 90), rgb(180, 90, 200), rgb(240, 140, 60)};
  static const std::array<Color, 4> kSkins = {rgb(250, 210, 170), rgb(210, 160, 120), rgb(160, 110, 80),
                                              rgb(120, 80, 55)};
  static const std::array<Color, 3> kTrousers = {rgb(50, 60, 90), rgb(70, 70, 75), rgb(120, 100, 80)};
  // A negative variant counts as its positive twin, because a negative value cast to size_t would
  // pick unrelated colours.
  const auto v = static_cast<std::size_t>(variant < 0 ? -variant : variant);
  // Skin changes at every second variant, shirt at each one. Variant 5 takes shirt 5, skin 2 and
  // trousers 2; the whole mix repeats after 24.
  const Color shirt = kShirts[v % kShirts.size()], skin = kSkins[(v / 2) % kSkins.size()];
  const Color trousers = kTrousers[v % kTrousers.size()];
  MeshBuilder b;
  for (float x : {-0.11f, 0.11f}) {
    b.box({x, 0.42f, 0}, {0.16f, 0.84f, 0.2f}, trousers);
    // The shoes reach further towards +Z than the legs, which makes +Z the way the figure faces.
    b.box({x, 0.04f, 0.04f}, {0.17f, 0.08f, 0.28f}, pal::kDark);
  }
  b.bevelBox({0, 1.12f, 0}, {0.46f, 0.58f, 0.26f}, 0.08f, shirt);
  for (float x : {-0.29f, 0.29f}) b.box({x, 1.08f, 0}, {0.11f, 0.56f, 0.13f}, shirt);
  for (float x : {-0.29f, 0.29f}) b.box({x, 0.76f, 0}, {0.1f, 0.1f, 0.1f}, skin);
  b.sphere({0, 1.58f, 0}, 0.16f, 6, 10, skin);
  // The hair is a slightly smaller sphere moved up and back: it covers the crown, while the head
  // still stands out in front as the face.
  b.sphere({0, 1.63f, -0.02f}, 0.155f, 4, 10, variant % 2 ? rgb(60, 40, 30) : rgb(200, 160, 90));
  return b.build();
}

Mesh parkingBay(float width, float length) {
  MeshBuilder b;
  // The lines lie outside width, so the whole width stays clear between them. y lifts the paint
  // off the ground to stop the two surfaces flickering. With width 3.6 the hatch loop starts at x
  // = -1.4 and lays four bars.
  const float hw = width * 0.5f, hl = length * 0.5f, line = 0.15f, y = 0.013f;
  b.ground(-hw - line, -hl, -hw, hl, y, pal::kLaneWhite);
  b.ground(hw, -hl, hw + line, hl, y, pal::kLaneWhite);
  b.ground(-hw - line, -hl - line, hw + line, -hl, y, pal::kLaneWhite);
  // A yellow box hatch at the back of the bay.
  for (float x = -hw + 0.4f; x < hw - 0.2f; x += 0.8f)
    b.ground(x, -hl + 0.2f, x + 0.3f, -hl + 1.2f, y, pal::kLaneYellow);
  return b.build();
}

Mesh markerPost() {
  MeshBuilder b;
  for (int i = 0; i < 4; ++i)
    b.cylinder({0, 0.3f * static_cast<float>(i), 0}, {0, 1, 0}, 0.08f, 0.3f, 10,
               i % 2 == 0 ? pal::kBarrierRed : pal::kWhite);
  // The ball's bottom is at 1.15, sunk 0.05 into the post that ends at 1.2, so no gap shows.
  b.sphere({0, 1.28f, 0}, 0.13f, 6, 10, pal::kMarkerGreen);
  b.cylinder({0, 0, 0}, {0, 1, 0}, 0.18f, 0.06f, 12, pal::kDark);
  return b.build();
}

Mesh barrierBase() {
  MeshBuilder b;
  b.bevelBox({0, 0.55f, 0}, {0.5f, 1.1f, 0.5f}, 0.08f, rgb(235, 235, 235));
  b.box({0, 1.12f, 0}, {0.55f, 0.06f, 0.55f}, pal::kBarrierRed);
  // The body's front face is at z = 0.25; this box ends at 0.27 and so stands just proud of it.
  b.box({0, 0.85f, 0.26f}, {0.2f, 0.12f, 0.02f}, pal::kIndicator);
  return b.build();
}

// A 10 m length of wooden fence along +Z, centred on its middle: a post every 2.5 m
// and two rails.
Mesh fence() {
  MeshBuilder b;
  const Color wood = rgb(150, 110, 70), rail = rgb(175, 135, 90);
  // Posts stand at z = -3.75, -1.25, 1.25 and 3.75. The half gap at each end keeps the 2.5 m
  // spacing when lengths are laid end to end, with no doubled post.
  for (int i = 0; i < 4; ++i)
    b.box({0, 0.65f, -5.0f + 1.25f + 2.5f * static_cast<float>(i)}, {0.14f, 1.3f, 0.14f}, wood);
  for (float y : {0.55f, 1.05f}) b.box({0, y, 0}, {0.06f, 0.14f, 10.0f}, rail);
  return b.build();
}

Mesh barrierArm() {
  MeshBuilder b;
  const int stripes = 8;
  const float len = 4.0f, step = len / static_cast<float>(stripes);
  // The first stripe starts at x = 0, the hinge, so turning the mesh about its origin swings the
  // arm. Moving the stripes would move the hinge.
  for (int i = 0; i < stripes; ++i)
    b.box({step * (static_cast<float>(i) + 0.5f), 0, 0}, {step, 0.12f, 0.08f},
          i % 2 == 0 ? pal::kBarrierRed : pal::kWhite);
  b.cylinder({0, 0, -0.1f}, {0, 0, 1}, 0.12f, 0.2f, 12, pal::kDark);
  return b.build();
}

Mesh station() {
  MeshBuilder b;
  const Color wall = rgb(240, 232, 214), roof = rgb(190, 70, 50);
  // The front wall lies at z = 0; the windows, the door opening and stationDoor() are all set just
  // in front of that plane.
  b.box({0, 3, -4}, {24, 6, 8}, wall);
  b.box({0, 6.3f, -4}, {24.6f, 0.6f, 8.6f}, roof);
  b.box({0, 7.8f, -5}, {6, 2.4f, 2}, wall);
  b.box({0, 8.1f, -3.98f}, {4, 1.2f, 0.05f}, pal::kStopBlue);
  // The canopy over the platform on its columns.
  b.box({0, 4.6f, 3}, {24, 0.3f, 6}, rgb(200, 205, 212));
  // Five columns, from x = -11 to 11. The extra 0.01 in the limit keeps the last one if the sum
  // rounds up. Their tops run 0.05 into the canopy.
  for (float x = -11; x <= 11.01f; x += 5.5f) b.cylinder({x, 0, 5.5f}, {0, 1, 0}, 0.18f, 4.5f, 10, pal::kDark);
  b.box({0, 0.2f, 3}, {24, 0.4f, 6}, pal::kPavement);
  // Windows either side of the door opening.
  for (float x : {-9.0f, -5.0f, 5.0f, 9.0f})
    b.quad({x - 1.3f, 1.2f, 0.01f}, {x + 1.3f, 1.2f, 0.01f}, {x + 1.3f, 4.2f, 0.01f}, {x - 1.3f, 4.2f, 0.01f},
           pal::kGlass);
  // The opening is a dark quad on the solid wall, starting at the platform's top, y = 0.4.
  b.quad({-1.3f, 0.4f, 0.005f}, {1.3f, 0.4f, 0.005f}, {1.3f, 3.2f, 0.005f}, {-1.3f, 3.2f, 0.005f}, rgb(30, 30, 34));
  b.box({0, 3.35f, 0.05f}, {3, 0.3f, 0.1f}, pal::kDark);
  return b.build();
}

// Both leaves and their frame are one mesh, so they slide as a single panel. The back is at z =
// 0.02, clear of the station's dark quad at 0.005.
Mesh stationDoor() {
  MeshBuilder b;
  b.box({0.6f, 1.4f, 0.05f}, {1.2f, 2.8f, 0.06f}, rgb(150, 190, 215));
  b.box({1.8f, 1.4f, 0.05f}, {1.2f, 2.8f, 0.06f}, rgb(150, 190, 215));
  b.box({1.2f, 1.4f, 0.06f}, {0.08f, 2.8f, 0.08f}, pal::kDark);
  b.box({1.2f, 2.82f, 0.06f}, {2.4f, 0.08f, 0.08f}, pal::kDark);
  return b.build();
}

Mesh checkpointRing() {
  MeshBuilder b;
  // The torus lies round Y, so a quarter turn about X stands it up. Its outer radius is 3.22 at
  // height 3.2, which lets the bottom dip 0.02 into the ground.
  b.setFrame({0, 3.2f, 0}, Quat::axisAngle({1, 0, 0}, kPi / 2));
  b.torus({}, 3.0f, 0.22f, 40, 10, rgb(255, 210, 40));
  b.resetFrame();
  return b.build();
}

Mesh groundArrow() {
  MeshBuilder b;
  // Higher than parkingBay()'s 0.013, so an arrow laid over bay lines stays on top.
  const float y = 0.02f;
  // Two chevrons, the front one brighter.
  for (int i = 0; i < 2; ++i) {
    const float z = static_cast<float>(i) * 1.6f;
    const Color c = i == 1 ? rgb(255, 230, 60) : rgb(255, 200, 40);
    // The two arms share the same front edge and overlap there; having one colour hides it. Corner
    // order makes both face up.
    b.quad({-0.3f, y, z + 1.2f}, {0.3f, y, z + 1.2f}, {-1.4f + 0.6f, y, z}, {-1.4f, y, z}, c);
    b.quad({-0.3f, y, z + 1.2f}, {0.3f, y, z + 1.2f}, {1.4f, y, z}, {1.4f - 0.6f, y, z}, c);
  }
  return b.build();
}

Mesh mapMarker() {
  MeshBuilder b;
  // Turned so the outline lies in x-z (its y is minus z) and extrudes upwards.
  b.setFrame({}, Quat::axisAngle({1, 0, 0}, -kPi / 2));
  // Head and shaft are separate because extrude() takes convex outlines and a whole arrow is not
  // one. They meet at y = -0.5, which the frame turns to z = 0.5.
  b.extrude({{0, -4.5f}, {3.2f, -0.5f}, {-3.2f, -0.5f}}, 0, 0.6f, rgb(60, 220, 255));
  b.extrude({{-1.2f, -0.5f}, {1.2f, -0.5f}, {1.2f, 3.5f}, {-1.2f, 3.5f}}, 0, 0.6f, rgb(60, 220, 255));
  b.resetFrame();
  return b.build();
}

// The guidance arrow over the bus: two bright cyan chevrons centred on the origin,
// pointing along +Z, thick enough to read over a yellow roof.
Mesh guideArrow() {
  MeshBuilder b;
  b.setFrame({}, Quat::axisAngle({1, 0, 0}, -kPi / 2));
  for (int i = 0; i < 2; ++i) {
    const float z = -1.9f + 2.0f * static_cast<float>(i);
    const Color c = i == 1 ? rgb(60, 230, 255) : rgb(30, 170, 235);
    // Outlines in x and -z (the frame turns them flat): a pointed chevron to -y = +z,
    // as its two arms, since an extruded outline must be convex. A filled-in or
    // right-angled chevron seen from above read as pointing sideways.
    const float tip = -(z + 2.2f), notch = -(z + 1.4f);
    b.extrude({{0, tip}, {-1.5f, -z}, {-0.9f, -z}, {0, notch}}, 0, 0.25f, c);
    b.extrude({{0, tip}, {0, notch}, {0.9f, -z}, {1.5f, -z}}, 0, 0.25f, c);
  }
  b.resetFrame();
  return b.build();
}

// The map's marks: the route as an orange strip of unit length along +Z, and the current
// target as a red disc with a white centre, both flat and seen from above.
Mesh mapRoute() {
  MeshBuilder b;
  // Centred, so scaling z by a leg's length and placing it at the leg's middle covers the leg
  // exactly.
  b.box({0, 0, 0}, {1, 0.1f, 1}, rgb(255, 130, 20));
  return b.build();
}

Mesh mapTarget() {
  MeshBuilder b;
  b.setFrame({}, Quat::axisAngle({1, 0, 0}, -kPi / 2));
  std::vector<Vec2> outer, inner;
  for (int i = 0; i < 24; ++i) {
    float a = static_cast<float>(i) / 24 * 2 * kPi;
    outer.push_back({6.0f * std::cos(a), 6.0f * std::sin(a)});
    inner.push_back({2.5f * std::cos(a), 2.5f * std::sin(a)});
  }
  b.extrude(outer, 0, 0.3f, rgb(235, 40, 40));
  // Starts at the red disc's top, 0.3; at the same height as the disc it would be hidden inside
  // it.
  b.extrude(inner, 0.3f, 0.5f, rgb(255, 255, 255));
  b.resetFrame();
  return b.build();
}

Mesh markerVolume() {
  MeshBuilder b;
  // The base is at y = 0, so scaling the height keeps it on the ground. White vertices leave the
  // colour to the material.
  b.box({0, 0.5f, 0}, {1, 1, 1}, {1, 1, 1, 1});
  return b.build();
}

Mesh fireworkBurst(int variant) {
  static const std::array<Color, 4> kColours = {rgb(255, 80, 80), rgb(255, 220, 60), rgb(90, 200, 255),
                                                rgb(180, 110, 255)};
  // The cast makes a negative variant a huge number, and the remainder still stays within the
  // table: -1 gives 3.
  const Color c = kColours[static_cast<std::size_t>(variant) % kColours.size()];
  MeshBuilder b;
  // Sparks spread evenly over a sphere (a golden-angle spiral), each a streak outwards.
  const int sparks = 60;
  for (int i = 0; i < sparks; ++i) {
    // Equal steps in y cut a sphere into bands of equal area, which spaces the sparks evenly. The
    // half step keeps them off the poles: y runs from about 0.983 to -0.983.
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(sparks);
    const float r = std::sqrt(1 - y * y), a = static_cast<float>(i) * 2.39996f;
    // Of unit length, since r * r + y * y = 1, as cylinder() needs for its axis. Each streak runs
    // from 1.2 to 2.6 out.
    const Vec3 dir{r * std::cos(a), y, r * std::sin(a)};
    b.cylinder(dir * 1.2f, dir, 0.06f, 1.4f, 4, i % 3 == 0 ? shade(c, 1.5f) : c);
  }
  b.sphere({}, 0.35f, 4, 6, shade(c, 1.7f));
  return b.build();
}

Mesh fireworkRocket() {
  MeshBuilder b;
  // The origin is at the bottom of the body, so the stick hangs below y = 0.
  b.cylinder({0, 0, 0}, {0, 1, 0}, 0.08f, 0.6f, 8, pal::kBarrierRed);
  b.cone({0, 0.6f, 0}, {0, 1, 0}, 0.1f, 0.2f, 8, pal::kLaneYellow);
  b.cylinder({0, -0.6f, 0}, {0, 1, 0}, 0.015f, 0.6f, 4, pal::kTrunk);
  return b.build();
}

Mesh trafficCone() {
  MeshBuilder b;
  b.box({0, 0.02f, 0}, {0.45f, 0.04f, 0.45f}, rgb(240, 110, 20));
  b.cone({0, 0.04f, 0}, {0, 1, 0}, 0.18f, 0.66f, 12, rgb(250, 120, 20));
  // The cone's radius is about 0.109 at y = 0.3 and shrinks upwards, so 0.115 keeps the band
  // outside it over its full height.
  b.cylinder({0, 0.3f, 0}, {0, 1, 0}, 0.115f, 0.1f, 12, pal::kWhite);
  return b.build();
}

}  // namespace game::art
