#include "game/art/vehicles.hpp"

#include <algorithm>
#include <cmath>

#include "game/art/palette.hpp"

namespace game::art {

namespace {

using engine::core::kPi;
namespace pal = palette;

// What varies between buses apart from their size, which comes from the VehicleLayout. busStyle()
// fills it by position, so the order of the fields matters.
struct BusStyle {
  Color paint;
  Color stripe;
  bool coach = false;   // tall windows, one front door, luggage doors
  bool school = false;  // black rub rails, stop sign arm
};

struct CarStyle {
  Color paint;
  bool taxi = false;
  bool tall = false;  // a van or an estate with a long cabin
};

// Side profile (z, y) of a car's cabin, extruded across the width.
void carCabin(MeshBuilder& b, float length, float width, float base, float top, float front, float back, Color glass) {
  // FRONT is the gap from the body's -Z end and BACK the gap from its +Z end, the end the vehicle
  // faces. A sedan 4.7 long with gaps of 0.75 and 1.3 has its cabin base from z = -1.6 to 1.05 and
  // its top from -1.05 to 0.8.
  const float hw = width * 0.5f - 0.08f;
  b.setFrame({}, Quat::axisAngle({0, 1, 0}, kPi / 2));
  // Turned a quarter about Y, the outline's x is minus the body's z.
  const std::vector<Vec2> outline = {{-(length * 0.5f - back), base},
                                     {-(-length * 0.5f + front), base},
                                     {-(-length * 0.5f + front + 0.55f), top},
                                     {-(length * 0.5f - back - 0.25f), top}};
  b.extrude(outline, -hw, hw, glass);
  // The turned frame applies to whatever is added next, so it must be undone before the caller
  // adds more trim.
  b.resetFrame();
}

// A wheel's parts round its centre on an axle along X: the tyre, the rim, the hub
// standing out of both faces, and the nuts that show it turning.
void wheel(MeshBuilder& b, Vec3 centre, float radius, float width, bool bus) {
  const float hw = width * 0.5f;
  b.cylinder(centre + Vec3{-hw, 0, 0}, {1, 0, 0}, radius, width, 24, pal::kTyre);
  const float rim = radius * (bus ? 0.58f : 0.66f);
  b.cylinder(centre + Vec3{-hw - 0.01f, 0, 0}, {1, 0, 0}, rim, width + 0.02f, 18, pal::kRim);
  b.cylinder(centre + Vec3{-hw - 0.03f, 0, 0}, {1, 0, 0}, rim * 0.3f, width + 0.06f, 12, pal::kDark);
  for (int i = 0; i < 5; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 5;
    const Vec3 at = centre + Vec3{0, std::cos(a) * rim * 0.6f, std::sin(a) * rim * 0.6f};
    for (float face : {-1.0f, 1.0f})
      b.box({at.x + face * (hw + 0.012f), at.y, at.z}, {0.03f, rim * 0.16f, rim * 0.16f}, pal::kDark);
  }
}

// The dark round arch on a side of the body round wheel W, a little larger than the
// tyre and standing on the ground, so the tyre in front of it reads as round.
void wheelArch(MeshBuilder& t, const VehicleLayout& v, const Vec3& w, float side) {
  const float hw = v.size.x * 0.5f, r = v.wheelRadius + 0.05f;
  t.cylinder({side * hw - 0.01f, r, w.z}, {1, 0, 0}, r, 0.02f, 24, pal::kDark);
}

void busTrim(MeshBuilder& t, const VehicleLayout& v, const BusStyle& s) {
  const float W = v.size.x, H = v.size.y, L = v.size.z;
  const float hw = W * 0.5f, hl = L * 0.5f, skirt = 0.32f;
  const float winLow = s.coach ? 1.45f : 1.3f, winHigh = H - (s.coach ? 0.35f : 0.45f);
  // Side windows, one dark band each side.
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (hw + 0.012f);
    const float z0 = -hl + 0.7f, z1 = hl - 1.0f;
    if (side > 0)
      t.quad({x, winLow, z1}, {x, winLow, z0}, {x, winHigh, z0}, {x, winHigh, z1}, pal::kGlass);
    else
      t.quad({x, winLow, z0}, {x, winLow, z1}, {x, winHigh, z1}, {x, winHigh, z0}, pal::kGlass);
    // The stripe along the side.
    const float y0 = s.coach ? 0.75f : 0.95f, y1 = y0 + 0.22f;
    const float sx = side * (hw + 0.014f);
    if (side > 0)
      t.quad({sx, y0, hl - 0.05f}, {sx, y0, -hl + 0.05f}, {sx, y1, -hl + 0.05f}, {sx, y1, hl - 0.05f}, s.stripe);
    else
      t.quad({sx, y0, -hl + 0.05f}, {sx, y0, hl - 0.05f}, {sx, y1, hl - 0.05f}, {sx, y1, -hl + 0.05f}, s.stripe);
    if (s.school)
      for (float y : {0.6f, 1.2f}) t.box({side * (hw + 0.02f), y, 0}, {0.04f, 0.06f, L - 0.3f}, pal::kDark);
    for (const Vec3& w : v.wheels) wheelArch(t, v, w, side);
    // Mirrors out in front of the corners.
    t.box({side * (hw + 0.18f), H * 0.62f, hl - 0.15f}, {0.08f, 0.45f, 0.14f}, pal::kDark);
  }
  // Doors on the kerb side (right, +X): glass down to the step.
  const std::vector<float> doors = s.coach ? std::vector<float>{hl - 1.35f} : std::vector<float>{hl - 1.5f, 0.2f};
  for (float dz : doors) {
    const float x = hw + 0.02f, z0 = dz - 0.65f, z1 = dz + 0.65f;
    t.quad({x, skirt + 0.1f, z1}, {x, skirt + 0.1f, z0}, {x, winHigh, z0}, {x, winHigh, z1}, shade(pal::kGlass, 1.25f));
    t.box({x + 0.005f, (skirt + winHigh) * 0.5f, dz}, {0.03f, winHigh - skirt, 0.06f}, pal::kDark);
  }
  // Windscreen, destination sign, rear window.
  const float fz = hl + 0.012f;
  t.quad({-hw + 0.12f, 0.95f, fz}, {hw - 0.12f, 0.95f, fz}, {hw - 0.12f, H - 0.4f, fz}, {-hw + 0.12f, H - 0.4f, fz},
         pal::kGlass);
  t.quad({-hw + 0.3f, H - 0.34f, fz}, {hw - 0.3f, H - 0.34f, fz}, {hw - 0.3f, H - 0.1f, fz}, {-hw + 0.3f, H - 0.1f, fz},
         s.school ? pal::kDark : rgb(255, 150, 30));
  const float rz = -hl - 0.012f;
  t.quad({hw - 0.25f, 1.7f, rz}, {-hw + 0.25f, 1.7f, rz}, {-hw + 0.25f, H - 0.45f, rz}, {hw - 0.25f, H - 0.45f, rz},
         pal::kGlass);
  // Bumpers and lights.
  t.box({0, skirt + 0.12f, hl + 0.04f}, {W - 0.05f, 0.32f, 0.12f}, pal::kDark);
  t.box({0, skirt + 0.12f, -hl - 0.04f}, {W - 0.05f, 0.32f, 0.12f}, pal::kDark);
  for (float side : {-1.0f, 1.0f}) {
    t.box({side * (hw - 0.32f), 0.72f, hl + 0.03f}, {0.38f, 0.18f, 0.06f}, pal::kHeadlight);
    t.box({side * (hw - 0.1f), 0.72f, hl + 0.03f}, {0.1f, 0.18f, 0.06f}, pal::kIndicator);
    t.box({side * (hw - 0.2f), 0.95f, -hl - 0.03f}, {0.22f, 0.45f, 0.06f}, pal::kTaillight);
  }
  // Roof equipment.
  t.bevelBox({0, H + 0.12f, -hl * 0.3f}, {W * 0.6f, 0.24f, s.coach ? 2.0f : 2.6f}, 0.15f, rgb(215, 218, 222));
  if (s.coach)
    for (float z : {-2.0f, 0.5f}) t.box({hw + 0.015f, 0.55f, z}, {0.02f, 0.45f, 1.6f}, shade(s.stripe, 0.8f));
  if (s.school) t.box({-hw - 0.08f, 1.3f, hl - 1.6f}, {0.1f, 0.45f, 0.45f}, pal::kTaillight);
}

void busPaint(MeshBuilder& p, const VehicleLayout& v, Color paint) {
  const float W = v.size.x, H = v.size.y, L = v.size.z;
  // Spans from y = 0.32, the same height as the skirt in busTrim(), up to the full height H. For
  // the city bus that is a box 2.78 high centred at 1.71.
  p.bevelBox({0, (H + 0.32f) * 0.5f, 0}, {W, H - 0.32f, L}, 0.18f, paint);
  // Window pillars over the glass band.
  const float hw = W * 0.5f;
  // Pillars belong to the paint so that a skin tints them too. They reach 0.035 out from the side,
  // past the glass at 0.012. On the 12-metre bus they run from z = -4.4 to 3.35, six on each side.
  for (float side : {-1.0f, 1.0f})
    for (float z = -L * 0.5f + 1.6f; z < L * 0.5f - 1.4f; z += 1.55f)
      p.box({side * (hw + 0.02f), H * 0.63f, z}, {0.03f, H * 0.42f, 0.14f}, paint);
}

void carTrim(MeshBuilder& t, const VehicleLayout& v, const CarStyle& s) {
  const float W = v.size.x, L = v.size.z, hw = W * 0.5f, hl = L * 0.5f;
  const float belt = 0.92f, top = v.size.y - 0.06f;
  carCabin(t, L, W, belt - 0.02f, top, s.tall ? 0.25f : 0.75f, s.tall ? 1.2f : 1.3f, pal::kGlass);
  t.box({0, 0.42f, hl + 0.02f}, {W - 0.1f, 0.2f, 0.1f}, pal::kDark);
  t.box({0, 0.42f, -hl - 0.02f}, {W - 0.1f, 0.2f, 0.1f}, pal::kDark);
  for (float side : {-1.0f, 1.0f}) {
    t.box({side * (hw - 0.25f), 0.7f, hl + 0.01f}, {0.32f, 0.12f, 0.04f}, pal::kHeadlight);
    t.box({side * (hw - 0.2f), 0.72f, -hl - 0.01f}, {0.28f, 0.12f, 0.04f}, pal::kTaillight);
    for (const Vec3& w : v.wheels) wheelArch(t, v, w, side);
    t.box({side * (hw + 0.08f), belt + 0.05f, hl - (s.tall ? 0.45f : 0.95f)}, {0.1f, 0.1f, 0.12f}, pal::kDark);
  }
  // A traffic car's wheels are part of its body: it has no wheel objects of its own.
  for (const Vec3& w : v.wheels) wheel(t, w, v.wheelRadius, kCarWheelWidth, false);
  if (s.taxi) {
    t.box({0, top + 0.1f, -0.1f}, {0.6f, 0.16f, 0.22f}, pal::kWhite);
    t.box({0, top + 0.1f, -0.1f}, {0.62f, 0.05f, 0.24f}, pal::kDark);
  }
}

void carPaint(MeshBuilder& p, const VehicleLayout& v, const CarStyle& s) {
  const float W = v.size.x, L = v.size.z;
  p.bevelBox({0, 0.6f, 0}, {W, 0.64f, L}, 0.22f, s.paint);
  // The roof panel over the glass cabin.
  const float front = s.tall ? 0.25f : 0.75f, back = s.tall ? 1.2f : 1.3f, top = v.size.y - 0.06f;
  const float z0 = -L * 0.5f + front + 0.6f, z1 = L * 0.5f - back - 0.3f;
  p.box({0, top + 0.025f, (z0 + z1) * 0.5f}, {W - 0.14f, 0.05f, z1 - z0}, s.paint);
}

VehicleLayout busLayout(std::string name, float width, float height, float length, float radius, float frontAxle,
                        float rearAxle) {
  VehicleLayout v{std::move(name), "wheel_bus", {width, height, length}, radius, {}};
  // Tyres just out of the body's sides, in front of their arches.
  const float x = width * 0.5f + 0.03f - kBusWheelWidth * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    v.wheels.push_back({side * x, radius, length * 0.5f - frontAxle});
    v.wheels.push_back({side * x, radius, -length * 0.5f + rearAxle});
  }
  return v;
}

VehicleLayout carLayout(std::string name, float width, float height, float length) {
  const float radius = 0.33f;
  VehicleLayout v{std::move(name), "wheel_car", {width, height, length}, radius, {}};
  const float x = width * 0.5f + 0.03f - kCarWheelWidth * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    v.wheels.push_back({side * x, radius, length * 0.5f - 0.85f});
    v.wheels.push_back({side * x, radius, -length * 0.5f + 0.8f});
  }
  return v;
}

BusStyle busStyle(std::string_view name) {
  if (name == "bus_coach") return {pal::kCoachWhite, pal::kCoachBlue, true, false};
  if (name == "bus_school") return {pal::kSchoolOrange, pal::kDark, false, true};
  // Any other bus name gets the city look, so a new bus needs its own line above to look
  // different.
  return {pal::kBusYellow, rgb(30, 160, 90), false, false};
}

CarStyle carStyle(std::string_view name) {
  if (name == "car_taxi") return {rgb(255, 205, 30), true, false};
  if (name == "car_van") return {rgb(245, 245, 245), false, true};
  if (name == "car_sedan") return {rgb(40, 110, 210), false, false};
  if (name == "car_sport") return {rgb(225, 40, 50), false, false};
  // The hatchback has no line of its own and takes this green, as would any car name not listed.
  return {rgb(60, 190, 120), false, false};
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test. The
// prefix decides which builders run, so a new bus body must be named with it.
bool isBus(std::string_view name) { return name.rfind("bus_", 0) == 0; }

}  // namespace

const std::vector<VehicleLayout>& vehicleLayouts() {
  // Built once and never changed afterwards, so the pointers vehicleLayout() returns stay valid
  // for the whole run.
  static const std::vector<VehicleLayout> layouts = {
      busLayout("bus_city", 2.55f, 3.1f, 12.0f, 0.52f, 2.6f, 3.2f),
      busLayout("bus_coach", 2.55f, 3.5f, 13.0f, 0.52f, 2.7f, 3.4f),
      busLayout("bus_school", 2.45f, 3.0f, 10.5f, 0.52f, 2.3f, 2.9f),
      carLayout("car_hatch", 1.75f, 1.5f, 4.0f),
      carLayout("car_sedan", 1.8f, 1.45f, 4.7f),
      carLayout("car_taxi", 1.8f, 1.48f, 4.6f),
      carLayout("car_sport", 1.85f, 1.3f, 4.4f),
      carLayout("car_van", 1.95f, 2.0f, 5.0f),
  };
  return layouts;
}

const VehicleLayout* vehicleLayout(std::string_view body) {
  for (const VehicleLayout& v : vehicleLayouts())
    if (v.body == body) return &v;
  return nullptr;
}

Mesh vehicleMesh(const VehicleLayout& v, std::string_view part) {
  MeshBuilder b;
  // An empty PART asks for both halves in one mesh. A name other than "paint" or "trim" adds no
  // geometry at all.
  const bool paint = part.empty() || part == "paint", trim = part.empty() || part == "trim";
  if (isBus(v.body)) {
    const BusStyle s = busStyle(v.body);
    if (paint) busPaint(b, v, part.empty() ? s.paint : pal::kWhite);
    if (trim) busTrim(b, v, s);
  } else {
    CarStyle s = carStyle(v.body);
    // White vertex colours leave the tint to the material the paint is drawn with. The trim
    // doesn't read this colour, so setting it for "trim" changes nothing.
    if (!part.empty()) s.paint = pal::kWhite;
    if (paint) carPaint(b, v, s);
    if (trim) carTrim(b, v, s);
  }
  return b.build();
}

Mesh wheelMesh(float radius, float width, bool bus) {
  MeshBuilder b;
  wheel(b, {}, radius, width, bus);
  return b.build();
}

}  // namespace game::art
