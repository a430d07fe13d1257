/*
 * Checks what happens when no display can be reached: runWindow returns kExitNoDisplay and prints
 * advice to stderr. NoDisplay clears the environment variables first, so the result is the same on
 * a machine with a desktop. The wording of the reason is tested separately through
 * noDisplayMessage.
 */
#include "engine/desktop/window.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/desktop/sdl_window.hpp"

namespace {

// Takes the display away for one test and puts it back after.
class NoDisplay {
 public:
  NoDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
      const char* v = std::getenv(name);
      // The value is copied before unsetenv, since getenv's pointer may not outlive the change. An
      // empty optional marks a variable that was not set, which differs from one set to nothing.
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
  }
  ~NoDisplay() {
    for (auto& [name, value] : saved_)
      if (value) setenv(name.c_str(), value->c_str(), 1);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Window, WithoutADisplayItSaysHowToRunHeadlessAndExitsWithTwo) {
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  // Has to exist before runWindow looks for a display; its destructor restores the variables
  // however the test ends.
  NoDisplay none;
  testing::internal::CaptureStderr();
  const int code = engine::desktop::runWindow(rt, {});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, engine::desktop::kExitNoDisplay);
  EXPECT_NE(err.find("--scenario"), std::string::npos) << err;
  EXPECT_NE(err.find("xvfb-run"), std::string::npos) << err;
}

TEST(Window, TheNoDisplayMessageCarriesTheReason) {
  const std::string text = engine::desktop::noDisplayMessage("kerbside", "x11 not available");
  EXPECT_NE(text.find("x11 not available"), std::string::npos);
}

}  // namespace
