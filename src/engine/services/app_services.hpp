// Application services: opening an address in the system's browser or store, the
// application's identifier, quitting, the screen size, the sleep timeout and the
// cursor. The window back end applies the screen and cursor state; a headless run
// only records what was asked.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/services/url_launcher.hpp"

namespace engine::services {

enum class CursorLock { None, Locked, Confined };

class AppServices : public core::Service {
 public:
  // Sleep timeouts besides a number of seconds.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;

  AppServices();
  ~AppServices() override;

  // The addresses and identifiers of the content's settings file, read on first use.
  // A file that cannot be used is logged and leaves every address and identifier empty.
  const ServiceSettings& settings();
  void useSettingsFile(std::filesystem::path file);
  void useSettings(ServiceSettings s);

  // Opens a web or store-page address; any other address is refused and logged. Without
  // a launcher (headless) the address is only recorded.
  bool openUrl(std::string_view address);
  const std::vector<std::string>& openedUrls() const { return opened_; }
  void setLauncher(std::unique_ptr<UrlLauncher> launcher);

  const std::string& applicationIdentifier() { return settings().applicationIdentifier; }
  // Asks the runtime to end the run after this frame.
  void quit();

  // The screen the UI lays itself out on (1280 x 720 until the window or a scenario
  // sets it); sizes below one pixel are refused.
  int screenWidth() const;
  int screenHeight() const;
  bool setScreenSize(int width, int height);

  int sleepTimeout() const { return sleepTimeout_; }
  void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  CursorLock cursorLock() const { return cursorLock_; }
  void setCursorLock(CursorLock lock) { cursorLock_ = lock; }

 private:
  std::filesystem::path settingsFile_;
  std::optional<ServiceSettings> settings_;
  std::unique_ptr<UrlLauncher> launcher_;
  std::vector<std::string> opened_;
  int sleepTimeout_ = kSystemSleepSetting;
  bool cursorVisible_ = true;
  CursorLock cursorLock_ = CursorLock::None;
};

}  // namespace engine::services
