/*
 * Follows an address from its classification, through AppServices, to the program that opens it.
 * The first tests call the address functions directly; the next ones put a recording launcher, or
 * none, behind openUrl() and compare what got through; the last ones start real processes. A
 * launcher answers with an empty text on success and a description of the problem otherwise. The
 * spawning tests keep their files in a temporary directory that exists for one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/runtime.hpp"
#include "engine/services/address.hpp"
#include "engine/services/app_services.hpp"
#include "engine/services/url_launcher.hpp"
#include "engine/ui/screen.hpp"

namespace engine::services {
namespace {

constexpr const char* kStore = "market://details?id=";

TEST(Address, OnlyWebAndStorePagesAreAllowed) {
  // A web address needs a host and may write its scheme in capitals. A store address needs
  // something after the prefix, so the bare prefix is refused, and so is another page of the
  // store. A space, a line break or a character before the scheme refuses the whole address.
  const std::pair<const char*, AddressKind> cases[] = {
      {"https://kerbside-games.example/privacy", AddressKind::Web},
      {"HTTP://kerbside-games.example", AddressKind::Web},
      {"market://details?id=game.kerbside.citybus", AddressKind::Store},
      {"market://details?id=", AddressKind::Refused},
      {"market://search?q=bus", AddressKind::Refused},
      {"javascript:alert(1)", AddressKind::Refused},
      {"javascript://kerbside-games.example/%0aalert(1)", AddressKind::Refused},
      {"file:///etc/passwd", AddressKind::Refused},
      {"https://", AddressKind::Refused},
      {"https:///path", AddressKind::Refused},
      {"https://kerbside-games.example/a b", AddressKind::Refused},
      {"https://kerbside-games.example/\nrm", AddressKind::Refused},
      {"-https://kerbside-games.example", AddressKind::Refused},
      {"", AddressKind::Refused},
  };
  for (const auto& [address, kind] : cases) EXPECT_EQ(classifyAddress(address, kStore), kind) << address;
  // Every text begins with an empty prefix, so an empty one must match nothing instead of
  // everything.
  EXPECT_EQ(classifyAddress("market://details?id=x", ""), AddressKind::Refused);
}

// A key counts only as a whole name in the query, with or without a value: "referrers" is another
// key, and the path and the part after # are not searched.
TEST(Address, QueryKeys) {
  EXPECT_TRUE(hasQueryKey("market://details?id=a&referrer=b", "referrer"));
  EXPECT_TRUE(hasQueryKey("https://x.example/?referrer", "referrer"));
  EXPECT_FALSE(hasQueryKey("https://x.example/referrer", "referrer"));
  EXPECT_FALSE(hasQueryKey("https://x.example/?referrers=1", "referrer"));
  EXPECT_FALSE(hasQueryKey("https://x.example/?id=1#referrer=2", "referrer"));
}

// Keeps what reached the system so a test sees exactly which addresses got through.
class RecordingLauncher : public UrlLauncher {
 public:
  // Keeps a reference because the service takes ownership of the launcher; the test reads the
  // results from its own vector.
  explicit RecordingLauncher(std::vector<std::string>& out) : out_(out) {}
  std::string launch(const std::string& address) override {
    out_.push_back(address);
    return {};
  }

 private:
  std::vector<std::string>& out_;
};

TEST(AppServices, RefusedAddressesAreLoggedAndNeverOpened) {
  core::Runtime rt;
  rt.log().setEcho(false);
  auto& app = rt.service<AppServices>();
  std::vector<std::string> launched;
  app.setLauncher(std::make_unique<RecordingLauncher>(launched));

  EXPECT_FALSE(app.openUrl("javascript:alert(1)"));
  EXPECT_FALSE(app.openUrl("file:///etc/passwd"));
  // Both addresses come from the loaded settings, so the test also needs those entries to be ones
  // that may be opened.
  EXPECT_TRUE(app.openUrl(app.settings().storePage()));
  EXPECT_TRUE(app.openUrl(app.settings().address("developerPage")));

  EXPECT_EQ(launched, (std::vector<std::string>{app.settings().storePage(), app.settings().address("developerPage")}));
  // The record holds only addresses that passed the check, in the order they were opened.
  EXPECT_EQ(app.openedUrls(), launched);
  EXPECT_EQ(rt.log().count("refused to open \"javascript:alert(1)\": not an http, https or store-page address"), 1);
}

TEST(AppServices, HeadlessRunsRecordAddressesAndQuitAsksTheRuntime) {
  core::Runtime rt;
  auto& app = rt.service<AppServices>();
  EXPECT_TRUE(app.openUrl("https://kerbside-games.example/privacy"));
  EXPECT_EQ(app.openedUrls().back(), "https://kerbside-games.example/privacy");
  EXPECT_EQ(app.screenWidth(), 1280);
  EXPECT_EQ(app.screenHeight(), 720);
  // A refused size leaves the earlier one in place, as the next line checks.
  EXPECT_FALSE(app.setScreenSize(0, 720));
  EXPECT_EQ(app.screenWidth(), 1280);
  EXPECT_TRUE(app.setScreenSize(800, 480));
  EXPECT_EQ(ui::screenSize().x, 800);  // the UI lays out on the same screen
  EXPECT_EQ(app.screenHeight(), 480);
  EXPECT_FALSE(rt.quitRequested());
  // Only sets a request on the runtime; the process goes on, so the test can look at it.
  app.quit();
  EXPECT_TRUE(rt.quitRequested());
}

class SpawnLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kerb_launch_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
  }
  // GoogleTest also calls this after a failed assertion in the test body, so the files do not stay
  // behind.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string read(const std::filesystem::path& p) {
    // A file that cannot be opened reads as empty text, so missing output fails the comparison
    // below.
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::filesystem::path dir_;
};

TEST_F(SpawnLauncherTest, AnAddressWithShellCharactersArrivesAsOneArgument) {
  // Exists afterwards only if a shell ran one of the touch commands inside the address.
  auto marker = dir_ / "ran";
  auto out = dir_ / "argv";
  std::string m = marker.string();
  std::string address = "https://x.example/?a=1;touch${IFS}" + m + "&b=$(touch " + m + ")|`touch " + m + "`'\"";
  // The stand-in opener writes how many arguments it got and the last one.
  SpawnLauncher launcher({"sh", "-c", "printf '%s\\n%s' \"$#\" \"$1\" > \"$0\"", out.string()});
  EXPECT_EQ(launcher.launch(address), "");
  // Waits for the child to finish; without it the output might be read before it is written.
  launcher.reap(true);
  EXPECT_EQ(read(out), "1\n" + address);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(SpawnLauncherTest, AMissingOpenerIsReported) {
  SpawnLauncher launcher({"kerbside-no-such-opener"});
  // Only a non-empty answer is required; its wording is left open.
  EXPECT_NE(launcher.launch("https://x.example/"), "");
}

}  // namespace
}  // namespace engine::services
