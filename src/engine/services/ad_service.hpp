// The advertising service, simulated: no network. One instance lives for the whole run
// (Runtime::current().service<AdService>()), so banners stay as the last show or hide
// left them across scene loads. After initialisation each corner has its own banner,
// created with its unit identifier and already requested; one interstitial and one
// rewarded video are requested and the second network is initialised. Loads take the
// configured unscaled time. It records every call for tests and scenarios, and tells
// the window what to draw.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.hpp"
#include "engine/services/service_settings.hpp"

namespace engine::services {

enum class Corner { TL, TR, BL, BR };

inline constexpr std::array<Corner, 4> kCorners{Corner::TL, Corner::TR, Corner::BL, Corner::BR};
// "TL", "TR", "BL", "BR".
std::string_view cornerName(Corner c);
std::optional<Corner> cornerFromName(std::string_view name);

// The eight advertising identifiers, named as the settings file and the start-up
// component name them.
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

// The advertising identifiers among the settings' named identifiers; a missing one is empty.
AdIdentifiers adIdentifiers(const ServiceSettings& settings);

struct Banner {
  std::string unitId;
  bool created = false;
  // A banner with no unit identifier fails to load and leaves its corner empty.
  bool loaded = false;
  bool shown = false;
  int requests = 0;
};

class AdService : public core::Service {
 public:
  void setIdentifiers(const AdIdentifiers& ids);
  const AdIdentifiers& identifiers() const { return ids_; }
  // Creates and requests the adverts; a second call changes nothing.
  void initialize();
  bool initialized() const { return initialized_; }

  // Shows a corner's banner without requesting a new one.
  void showBanner(Corner c);
  // Hides a corner's banner; it stays loaded.
  void hideBanner(Corner c);
  // Shows the interstitial full-screen if one has loaded, and requests the next.
  void showInterstitial();

  // Seconds an interstitial or rewarded video takes to load after its request;
  // nothing means it never loads. Until set, the settings file's value holds.
  void setInterstitialLoadTime(std::optional<double> seconds);
  std::optional<double> interstitialLoadTime() const;

  // The record.
  const Banner& banner(Corner c) const { return banners_[index(c)]; }
  // On screen: shown and loaded.
  bool bannerVisible(Corner c) const;
  std::vector<Corner> visibleBanners() const;
  int interstitialsShown() const { return interstitialsShown_; }
  int interstitialRequests() const { return interstitialRequests_; }
  bool interstitialLoaded() const { return interstitial_.loaded(); }
  bool rewardedLoaded() const { return rewarded_.loaded(); }
  bool secondNetworkInitialized() const { return secondNetwork_; }
  // Every call in order: "initialise", "show banner TL", "hide banner BR", "show interstitial".
  const std::vector<std::string>& calls() const { return calls_; }

  // The full-screen interstitial, until the player closes it with its close button.
  bool interstitialShowing() const { return showing_; }
  const std::string& interstitialUnit() const { return ids_.PeltoIntersID; }
  void closeInterstitial() { showing_ = false; }

 private:
  // One requested advert: it has loaded once the unscaled time reaches readyAt.
  struct Request {
    bool pending = false;
    std::optional<double> readyAt;
    bool loaded() const;
  };
  static size_t index(Corner c) { return static_cast<size_t>(c); }
  Request request() const;
  void createBanner(Corner c, const std::string& unitId);

  AdIdentifiers ids_;
  bool idsGiven_ = false;
  bool initialized_ = false;
  std::array<Banner, 4> banners_;
  Request interstitial_;
  Request rewarded_;
  bool secondNetwork_ = false;
  bool showing_ = false;
  int interstitialsShown_ = 0;
  int interstitialRequests_ = 0;
  std::optional<std::optional<double>> loadTime_;
  std::vector<std::string> calls_;
};

}  // namespace engine::services
