/*
 * Pins how a stored quality number becomes a preset and a multisample count, and which renderer
 * names count as software.
 */
#include "engine/render/quality.hpp"

#include <gtest/gtest.h>

namespace {

using engine::render::Quality;

TEST(Quality, StoredPresetsAskForTheirSamplesAndAnythingElseIsHigh) {
  struct Case {
    bool stored;
    int value;
    Quality quality;
    int samples;
  };
  // With stored false the number is ignored, so {false, 0} gives High, not Low. Stored 3 and -1
  // lie outside 0 to 2 and give High too.
  for (const Case& c :
       {Case{true, 0, Quality::Low, 0}, Case{true, 1, Quality::Medium, 2}, Case{true, 2, Quality::High, 4},
        Case{false, 0, Quality::High, 4}, Case{true, 3, Quality::High, 4}, Case{true, -1, Quality::High, 4}}) {
    const Quality q = engine::render::qualityFromStored(c.stored, c.value);
    EXPECT_EQ(q, c.quality) << c.stored << " " << c.value;
    EXPECT_EQ(engine::render::multisamplesFor(q), c.samples);
  }
}

TEST(Quality, SoftwareRenderersAreKnownByTheirNames) {
  EXPECT_TRUE(engine::render::softwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(engine::render::softwareRenderer("Google SwiftShader"));
  EXPECT_TRUE(engine::render::softwareRenderer("Software Rasterizer"));
  // This name holds "LLVM" just as the llvmpipe one does, so "LLVM" alone must not decide.
  EXPECT_FALSE(engine::render::softwareRenderer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)"));
  EXPECT_FALSE(engine::render::softwareRenderer(""));
}

}  // namespace
