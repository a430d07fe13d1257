/*
 * Checks the PNG writer mainly by round trip: gradient makes a picture, encodePng or writePng
 * stores it, and the test reader must give back the same bytes. Errors arrive in two ways:
 * encodePng throws std::invalid_argument, while writePng returns a message that is empty on
 * success.
 */
#include "engine/desktop/png_writer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "png_reader.hpp"

namespace {

using engine::desktop::Image;

// Red follows x, green y and blue both, so swapped channels, rows or columns change the bytes. The
// casts wrap at 256: x = 37 gives 259, stored as 3. Alpha varies as well and reaches 0 at x = 255.
Image gradient(int w, int h) {
  Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  std::uint8_t* pixel = image.rgba.data();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x, pixel += 4) {
      pixel[0] = static_cast<std::uint8_t>(x * 7);
      pixel[1] = static_cast<std::uint8_t>(y * 13);
      pixel[2] = static_cast<std::uint8_t>((x ^ y) * 3);
      pixel[3] = static_cast<std::uint8_t>(255 - x);
    }
  return image;
}

TEST(PngWriter, EncodedPicturesReadBackPixelForPixel) {
  for (auto [w, h] : {std::pair{1, 1}, {3, 5}, {37, 11}, {256, 3}}) {
    const Image original = gradient(w, h);
    const Image back = desktoptest::decodePng(engine::desktop::encodePng(original));
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_EQ(back.rgba, original.rgba) << w << "x" << h;
  }
}

TEST(PngWriter, FlatAreasCompress) {
  Image flat{640, 360, std::vector<std::uint8_t>(640 * 360 * 4, 200)};
  // 640 * 360 * 4 is 921600 bytes, so the file must stay below 18432.
  EXPECT_LT(engine::desktop::encodePng(flat).size(), flat.rgba.size() / 50);
}

TEST(PngWriter, RefusesPicturesWhoseSizeAndPixelsDisagree) {
  // Zero width is refused even though an empty pixel list would match it. The second picture needs
  // 2 * 2 * 4 = 16 bytes and is one short.
  EXPECT_THROW(engine::desktop::encodePng(Image{0, 4, {}}), std::invalid_argument);
  EXPECT_THROW(engine::desktop::encodePng(Image{2, 2, std::vector<std::uint8_t>(15)}), std::invalid_argument);
}

TEST(PngWriter, AFileThatCannotBeWrittenNamesItself) {
  const std::string path = "/nonexistent-folder/shot.png";
  // writePng reports the missing folder and does not create it.
  const std::string error = engine::desktop::writePng(path, gradient(2, 2));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  // One file per process: several builds may run their tests at the same time.
  const auto good =
      std::filesystem::temp_directory_path() / ("kerbside_png_writer_test_" + std::to_string(::getpid()) + ".png");
  EXPECT_EQ(engine::desktop::writePng(good.string(), gradient(4, 4)), "");
  EXPECT_EQ(desktoptest::readPng(good.string()).rgba, gradient(4, 4).rgba);
  std::filesystem::remove(good);
}

TEST(PngWriter, FlipRowsTurnsAGlReadbackUpright) {
  Image image{2, 3, {}};
  // Each row holds its own number in 8 bytes, so bytes 0, 8 and 16 start the three rows. The flip
  // turns 0, 1, 2 into 2, 1, 0, and the middle row stays in place.
  for (std::uint8_t row = 0; row < 3; ++row)
    for (int x = 0; x < 2; ++x) image.rgba.insert(image.rgba.end(), {row, row, row, 255});
  engine::desktop::flipRows(image);
  EXPECT_EQ(image.rgba[0], 2);
  EXPECT_EQ(image.rgba[8], 1);
  EXPECT_EQ(image.rgba[16], 0);
}

}  // namespace
