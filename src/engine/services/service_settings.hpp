// The addresses and identifiers the game hands to the system and to the advertising
// service. They are content (content/settings/services.json), never code.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::services {

// The eight advertising identifiers, named as the start-up component names them.
struct AdIdentifiers {
  std::string PeltoAppID;
  std::string TopBannerLeftID;
  std::string TopBannerRightID;
  std::string BottomBannerLeftID;
  std::string BottomBannerRightID;
  std::string PeltoIntersID;
  std::string PeltoRewardedID;
  std::string StrataID;
};

struct ServiceSettings {
  std::string applicationIdentifier;
  // The store's details-page address; the application's identifier follows it.
  std::string storeDetailsPrefix;
  std::string developerPage;
  std::string hubPrivacyPolicy;
  std::string consentPrivacyPolicy;
  // Another game's store page whose query carries "referrer".
  std::string crossPromotion;
  // Other games' pages in the order of their buttons.
  std::vector<std::string> hubGames;
  std::vector<std::string> parkingLevelGames;
  std::vector<std::string> transportLevelGames;
  std::vector<std::string> routeMenuGames;
  AdIdentifiers ads;
  // Seconds a simulated interstitial takes to load in play; nothing means never.
  std::optional<double> interstitialLoadSeconds = 3.0;

  // The game's own store page.
  std::string storePage() const { return storeDetailsPrefix + applicationIdentifier; }
};

// A settings file that cannot be used: the file, the JSON path and the fault.
class SettingsFileError : public std::runtime_error {
 public:
  SettingsFileError(std::string file, std::string jsonPath, std::string fault);
  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& fault() const { return fault_; }

 private:
  std::string file_, jsonPath_, fault_;
};

// Reads and checks a settings file; throws SettingsFileError.
ServiceSettings loadServiceSettings(const std::filesystem::path& file);
// The same for text already read; FILE names it in errors.
ServiceSettings parseServiceSettings(const std::string& text, const std::string& file);

// content/settings/services.json of the game's content folder.
std::filesystem::path defaultServiceSettingsFile();

}  // namespace engine::services
