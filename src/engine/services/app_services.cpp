/*
 * Keeps the application's settings and its record of opened addresses, and passes quit and
 * screen-size requests to the runtime and the UI. Settings are loaded lazily and cached, and
 * openUrl consults them for the store prefix, so the first address opened may trigger the file
 * read.
 */
#include "engine/services/app_services.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/address.hpp"
#include "engine/ui/screen.hpp"

namespace engine::services {

AppServices::AppServices() : settingsFile_(defaultServiceSettingsFile()) {}

AppServices::~AppServices() = default;

const ServiceSettings& AppServices::settings() {
  if (!settings_) {
    try {
      settings_ = loadServiceSettings(settingsFile_);
    } catch (const SettingsFileError& e) {
      core::log().error(e.what());
      // Caching the empty settings means a bad file is read and logged once, not at each call.
      settings_ = ServiceSettings{};
    }
  }
  return *settings_;
}

void AppServices::useSettingsFile(std::filesystem::path file) {
  settingsFile_ = std::move(file);
  // Dropping the cache makes the next settings() call read the new file. References obtained from
  // settings() earlier are no longer valid.
  settings_.reset();
}

void AppServices::useSettings(ServiceSettings s) { settings_ = std::move(s); }

bool AppServices::openUrl(std::string_view address) {
  std::string text(address);
  if (!isAllowedAddress(text, settings().storeDetailsPrefix)) {
    core::log().warn("refused to open \"" + text + "\": not an http, https or store-page address");
    return false;
  }
  // Recorded before launching, so an address whose launch fails is still listed.
  opened_.push_back(text);
  if (!launcher_) return true;
  // The launcher reports success as an empty string.
  std::string fault = launcher_->launch(text);
  if (fault.empty()) return true;
  core::log().error("could not open \"" + text + "\": " + fault);
  return false;
}

void AppServices::setLauncher(std::unique_ptr<UrlLauncher> launcher) { launcher_ = std::move(launcher); }

void AppServices::quit() { core::Runtime::current().requestQuit(); }

int AppServices::screenWidth() const { return static_cast<int>(ui::screenSize().x); }
int AppServices::screenHeight() const { return static_cast<int>(ui::screenSize().y); }

bool AppServices::setScreenSize(int width, int height) {
  if (width < 1 || height < 1) return false;
  ui::setScreenSize({static_cast<float>(width), static_cast<float>(height)});
  return true;
}

}  // namespace engine::services
