/*
 * Checks where the app looks for its content, using real folders in a temporary directory.
 * contentAt makes a folder count as content, and the tests compare what findContent picks, or
 * reports, for the candidates of a given binary and working folder.
 */
#include "app/content_location.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.hpp"

namespace fs = std::filesystem;

namespace {

// The build.json is what findContent looks for; an empty object is enough.
void contentAt(const fs::path& folder) {
  fs::create_directories(folder);
  std::ofstream(folder / "build.json") << "{}";
}

TEST(ContentLocation, NextToTheBinaryThenTheInstallLayoutThenTheWorkingFolder) {
  test_support::TempDir dir;
  const fs::path bin = dir / "bin", working = dir / "elsewhere";
  const auto candidates = app::contentCandidates(bin, working);
  std::string error;
  // Folders are added from the last choice to the first, so each new one must win over those
  // already there.
  contentAt(working / "content");
  EXPECT_EQ(app::findContent(candidates, error), working / "content");
  contentAt(dir / "share/kerbside");
  EXPECT_EQ(app::findContent(candidates, error), dir / "share/kerbside");
  contentAt(bin / "content");
  EXPECT_EQ(app::findContent(candidates, error), bin / "content");
  // A folder without the build list does not count.
  fs::create_directories(dir / "other/bin/content");
  EXPECT_EQ(app::findContent(app::contentCandidates(dir / "other/bin", working), error), working / "content");
}

TEST(ContentLocation, NoContentAnywhereNamesEveryPlaceTried) {
  test_support::TempDir dir;
  std::string error;
  // Neither folder exists, so the search fails and the error must list each place.
  EXPECT_FALSE(app::findContent(app::contentCandidates(dir / "bin", dir / "work"), error));
  for (const char* place : {"bin/content", "share/kerbside", "work/content", "--content"})
    EXPECT_NE(error.find(place), std::string::npos) << place << " in: " << error;
}

}  // namespace
