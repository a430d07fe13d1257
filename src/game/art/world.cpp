/*
 * Builds the static meshes of a street scene out of boxes, flat ground rectangles, quads,
 * cylinders, spheres and cones. Each mesh is filled through its own local MeshBuilder and returned
 * by build(), so the functions share no mutable state and can be called in any order. The two
 * straight road variants go through one helper, which in turn calls another for the raised strip
 * at the side. Surfaces that would otherwise share a plane are set a centimetre or two apart,
 * because coplanar faces flicker when drawn with a depth buffer.
 */
#include "game/art/world.hpp"

#include <array>
#include <cmath>

#include "game/art/palette.hpp"

namespace game::art {

namespace {

namespace pal = palette;
constexpr float kMarkY = 0.012f;  // paint sits just above the asphalt

// SIDE must be -1 or 1, since it multiplies the kerb's offset as well as choosing the side. With
// the current constants the kerb centre lies at x = 3.65 or -3.65.
void pavementSide(MeshBuilder& b, float side, float z0, float z1) {
  const float edge = kRoadWidth * 0.5f;
  const float kerbX = side * (edge + kKerbWidth * 0.5f);
  b.box({kerbX, kKerbHeight * 0.5f, (z0 + z1) * 0.5f}, {kKerbWidth, kKerbHeight, z1 - z0}, pal::kKerb);
  // x0 is the edge with the smaller x on both sides, so the code below can add the width without
  // caring about the side: 3.8 on the right, -6.8 on the left.
  const float x0 = side > 0 ? edge + kKerbWidth : -edge - kKerbWidth - kPavementWidth;
  // The slab spans y = 0 to 0.13, leaving the 0.15 kerb standing 2 cm proud; the joints at 0.145
  // lie between the two heights and stay visible on the paving.
  b.box({x0 + kPavementWidth * 0.5f, kKerbHeight * 0.5f - 0.01f, (z0 + z1) * 0.5f},
        {kPavementWidth, kKerbHeight - 0.02f, z1 - z0}, pal::kPavement);
  // Paving joints every metre and a half.
  for (float z = z0 + 1.5f; z < z1 - 0.1f; z += 1.5f)
    b.ground(x0, z - 0.02f, x0 + kPavementWidth, z + 0.02f, kKerbHeight - 0.005f, shade(pal::kPavement, 0.85f));
}

}  // namespace

namespace {

// A straight piece; OPENLEFT leaves its left side without kerb or pavement, asphalt out
// to the pavement's edge, where a side street meets it.
Mesh straightPiece(bool openLeft) {
  MeshBuilder b;
  const float h = kPieceLength * 0.5f, edge = kRoadWidth * 0.5f;
  // The open side's asphalt reaches x = -6.8 instead of -3.5, filling the strip that kerb and
  // pavement would have covered.
  const float left = openLeft ? edge + kKerbWidth + kPavementWidth : edge;
  b.ground(-left, -h, edge, h, 0, pal::kAsphalt);
  // Dashed centre line: 3 m paint, 2 m gap, and solid edge lines.
  for (float z = -h + 1; z < h; z += 5) b.ground(-0.07f, z, 0.07f, z + 3, kMarkY, pal::kLaneWhite);
  for (float side : {-1.0f, 1.0f}) {
    // Skipping the whole pass also drops the solid edge line on the open side, so no paint crosses
    // the mouth of the side street.
    if (openLeft && side < 0) continue;
    const float x = side * (edge - 0.3f);
    b.ground(x - 0.06f, -h, x + 0.06f, h, kMarkY, pal::kLaneWhite);
    pavementSide(b, side, -h, h);
  }
  return b.build();
}

}  // namespace

Mesh roadStraight() { return straightPiece(false); }
Mesh roadOpenLeft() { return straightPiece(true); }

Mesh roadJunction() {
  MeshBuilder b;
  // The asphalt square has a half-size of 6.8 m, the full half-width of a road with its kerb and
  // pavement, so that it matches the cross-section of the arms.
  const float edge = kRoadWidth * 0.5f, outer = edge + kKerbWidth + kPavementWidth;
  b.ground(-outer, -outer, outer, outer, 0, pal::kAsphalt);
  // Stop lines across the incoming lanes and pavement corners.
  for (int k = 0; k < 4; ++k) {
    // One arm is described once and repeated at 0, 90, 180 and 270 degrees; each turn adds one
    // stop line and one corner slab.
    b.setFrame({}, Quat::yaw(90.0f * static_cast<float>(k)));
    b.ground(0.1f, edge + 0.2f, edge - 0.3f, edge + 0.6f, kMarkY, pal::kLaneWhite);
    const float c = edge + kKerbWidth + kPavementWidth * 0.5f;
    b.box({c, kKerbHeight * 0.5f, c}, {kPavementWidth + kKerbWidth, kKerbHeight, kPavementWidth + kKerbWidth},
          pal::kPavement);
  }
  b.resetFrame();
  return b.build();
}

Mesh roadPlain() {
  MeshBuilder b;
  b.ground(-5, -5, 5, 5, 0, pal::kAsphalt);
  return b.build();
}

// A kerbless slab without joints, its top at the full kerb height, which is 2 cm above the paving
// that runs along a road piece.
Mesh pavementPiece() {
  MeshBuilder b;
  b.box({0, kKerbHeight * 0.5f, 0}, {kPavementWidth, kKerbHeight, kPieceLength}, pal::kPavement);
  return b.build();
}

// Lies 2 cm below the road surface, so asphalt placed over it wins wherever the two overlap.
Mesh grassGround() {
  MeshBuilder b;
  b.ground(-100, -100, 100, 100, -0.02f, pal::kGrass, {0.25f, 0.25f});
  return b.build();
}

// The origin is at the middle of the base. With zero storeys there is only the 0.6 m base block
// with its roof, since windows and door come from the storey loop.
Mesh building(int storeys, int variant) {
  static const std::array<Color, 5> kWalls = {rgb(236, 222, 196), rgb(190, 214, 232), rgb(240, 190, 160),
                                              rgb(220, 220, 226), rgb(200, 228, 196)};
  // The unsigned cast keeps the index inside the table even for a negative variant; variant 7
  // picks entry 2.
  const Color wall = kWalls[static_cast<std::size_t>(variant) % kWalls.size()];
  MeshBuilder b;
  const float storey = 3.2f, w = 12, d = 10, height = storey * static_cast<float>(storeys) + 0.6f;
  b.box({0, height * 0.5f, 0}, {w, height, d}, wall);
  b.box({0, height + 0.2f, 0}, {w + 0.4f, 0.4f, d + 0.4f}, shade(wall, 0.75f));
  // The rooftop box starts 0.2 m above the wall top while the roof slab ends at 0.4 m, so it is
  // sunk into the slab and leaves no gap.
  b.box({2.5f, height + 0.8f, -1.5f}, {2.5f, 1.2f, 2.5f}, rgb(170, 172, 178));
  // Windows on every face and storey, a door on the front.
  for (int face = 0; face < 4; ++face) {
    // Even faces are 12 m wide and stand 5 m from the centre, odd ones are 10 m wide and stand 6 m
    // away; the extra 0.02 lifts the glass off the wall.
    const float faceWidth = face % 2 == 0 ? w : d, offset = (face % 2 == 0 ? d : w) * 0.5f + 0.02f;
    b.setFrame({}, Quat::yaw(90.0f * static_cast<float>(face)));
    const int columns = static_cast<int>(faceWidth / 2.4f);
    for (int s = 0; s < storeys; ++s)
      for (int c = 0; c < columns; ++c) {
        // Columns are centred in equal shares of the face: five on a 12 m face give x = -4.8,
        // -2.4, 0, 2.4 and 4.8, so the middle column used for the door is at 0.
        const float x = -faceWidth * 0.5f + (static_cast<float>(c) + 0.5f) * faceWidth / static_cast<float>(columns);
        if (face == 0 && s == 0 && c == columns / 2) {
          b.quad({x - 0.8f, 0, offset}, {x + 0.8f, 0, offset}, {x + 0.8f, 2.4f, offset}, {x - 0.8f, 2.4f, offset},
                 rgb(110, 80, 60));
          continue;
        }
        const float y = 0.9f + storey * static_cast<float>(s);
        // The sum shifts the differently coloured pane by one column per storey, giving a diagonal
        // pattern that also moves with the variant.
        b.quad({x - 0.7f, y, offset}, {x + 0.7f, y, offset}, {x + 0.7f, y + 1.6f, offset}, {x - 0.7f, y + 1.6f, offset},
               (s + c + variant) % 4 == 0 ? rgb(120, 160, 200) : pal::kGlass);
        b.quad({x - 0.8f, y - 0.12f, offset + 0.01f}, {x + 0.8f, y - 0.12f, offset + 0.01f},
               {x + 0.8f, y, offset + 0.01f}, {x - 0.8f, y, offset + 0.01f}, pal::kWhite);
      }
  }
  b.resetFrame();
  return b.build();
}

Mesh treeRound() {
  MeshBuilder b;
  b.cylinder({0, 0, 0}, {0, 1, 0}, 0.18f, 2.2f, 8, pal::kTrunk);
  // The main crown reaches down to y = 1.6, below the 2.2 m trunk length, so the trunk ends inside
  // the leaves.
  b.sphere({0, 3.2f, 0}, 1.6f, 8, 12, pal::kLeaf);
  b.sphere({0.7f, 2.7f, 0.4f}, 1.0f, 6, 10, shade(pal::kLeaf, 1.1f));
  b.sphere({-0.6f, 2.8f, -0.5f}, 1.1f, 6, 10, shade(pal::kLeaf, 0.9f));
  return b.build();
}

Mesh treePine() {
  MeshBuilder b;
  b.cylinder({0, 0, 0}, {0, 1, 0}, 0.16f, 1.4f, 8, pal::kTrunk);
  const Color leaf = rgb(40, 130, 80);
  b.cone({0, 1.0f, 0}, {0, 1, 0}, 1.5f, 2.2f, 12, leaf);
  b.cone({0, 2.2f, 0}, {0, 1, 0}, 1.2f, 2.0f, 12, shade(leaf, 1.08f));
  b.cone({0, 3.3f, 0}, {0, 1, 0}, 0.85f, 1.8f, 12, shade(leaf, 1.16f));
  return b.build();
}

Mesh lampPost() {
  MeshBuilder b;
  b.cylinder({0, 0, 0}, {0, 1, 0}, 0.09f, 5.5f, 8, pal::kDark);
  // The arm extends towards +Z, which decides how a post has to be turned when placed. The lamp
  // below overlaps its underside by 2 cm, so the two stay joined.
  b.box({0, 5.5f, 0.6f}, {0.16f, 0.12f, 1.3f}, pal::kDark);
  b.box({0, 5.42f, 1.1f}, {0.3f, 0.08f, 0.5f}, pal::kHeadlight);
  return b.build();
}

}  // namespace game::art
