// The addresses and identifiers the game hands to the system and to the advertising
// service. They are content (content/settings/services.json), never code:
//   {"applicationIdentifier": ..., "store": {"detailsPage": ...},
//    "links": {NAME: ADDRESS or [ADDRESS, ...], ...}, "identifiers": {NAME: TEXT, ...},
//    "advertising": {"interstitialLoadSeconds": S or "never"}}
// Every address must be an http, https or store-page address.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::services {

// What the game hands to the system and to other services, by name, so a screen with
// new links is a change to the settings file only.
struct ServiceSettings {
  std::string applicationIdentifier;
  // The store's details-page address; the application's identifier follows it.
  std::string storeDetailsPrefix;
  // Named lists of addresses, each in the order of its buttons ("hubGames"); a name
  // with one address ("developerPage") is a list of one.
  std::map<std::string, std::vector<std::string>, std::less<>> links;
  // Named identifiers handed to other services (the advertising identifiers).
  std::map<std::string, std::string, std::less<>> identifiers;
  // Seconds a simulated interstitial takes to load in play; nothing means never.
  std::optional<double> interstitialLoadSeconds = 3.0;

  // The game's own store page.
  std::string storePage() const { return storeDetailsPrefix + applicationIdentifier; }
  // The addresses listed under NAME; empty when the settings name none.
  const std::vector<std::string>& addresses(std::string_view name) const;
  // The first address under NAME; empty when there is none.
  std::string address(std::string_view name) const;
  // The identifier NAME; empty when there is none.
  std::string identifier(std::string_view name) const;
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
