/*
 * Simulates adverts by comparing times: a request stores the moment it will be ready, and later
 * queries compare the unscaled clock with it, so nothing has to be updated each frame. initialize
 * must run before a banner or interstitial can be shown. Banners do not wait on the clock; they
 * count as loaded at creation when they have a unit identifier. The initialise, show and hide
 * calls are recorded before any check, so the record also holds calls that had no effect.
 */
#include "engine/services/ad_service.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/app_services.hpp"

namespace engine::services {

namespace {

// Indexed by the numeric value of Corner, so the order must match the enum.
constexpr std::array<std::string_view, 4> kCornerNames{"TL", "TR", "BL", "BR"};

double unscaledNow() { return core::Runtime::current().time().unscaledTime(); }

}  // namespace

std::string_view cornerName(Corner c) { return kCornerNames[static_cast<size_t>(c)]; }

std::optional<Corner> cornerFromName(std::string_view name) {
  for (Corner c : kCorners)
    if (cornerName(c) == name) return c;
  return std::nullopt;
}

// An empty readyAt means the advert never loads. A request made at 10.0 with a load time of 2.5 is
// loaded from 12.5 on.
bool AdService::Request::loaded() const { return pending && readyAt && unscaledNow() >= *readyAt; }

AdIdentifiers adIdentifiers(const ServiceSettings& s) {
  return {s.identifier("PeltoAppID"),          s.identifier("TopBannerLeftID"),
          s.identifier("TopBannerRightID"),    s.identifier("BottomBannerLeftID"),
          s.identifier("BottomBannerRightID"), s.identifier("PeltoIntersID"),
          s.identifier("PeltoRewardedID"),     s.identifier("StrataID")};
}

void AdService::setIdentifiers(const AdIdentifiers& ids) {
  ids_ = ids;
  idsGiven_ = true;
}

void AdService::setInterstitialLoadTime(std::optional<double> seconds) {
  if (seconds && *seconds < 0) seconds = 0.0;
  // An empty argument is stored as a set value meaning "never loads", which differs from loadTime_
  // never having been set; only the latter falls back to the settings.
  loadTime_ = seconds;
}

std::optional<double> AdService::interstitialLoadTime() const {
  if (loadTime_) return *loadTime_;
  return core::Runtime::current().service<AppServices>().settings().interstitialLoadSeconds;
}

AdService::Request AdService::request() const {
  Request r;
  r.pending = true;
  // The ready time is fixed here, so changing the load time later affects only later requests.
  if (auto t = interstitialLoadTime()) r.readyAt = unscaledNow() + *t;
  return r;
}

void AdService::createBanner(Corner c, const std::string& unitId) {
  Banner& b = banners_[index(c)];
  b.unitId = unitId;
  b.created = true;
  ++b.requests;
  b.loaded = !unitId.empty();
  if (!b.loaded) core::log().warn("advert: the " + std::string(cornerName(c)) + " banner has no unit identifier");
}

void AdService::initialize() {
  calls_.push_back("initialise");
  if (initialized_) return;
  // Identifiers given beforehand win over the settings. Setting them after this call does not
  // alter the banners already created.
  if (!idsGiven_) setIdentifiers(adIdentifiers(core::Runtime::current().service<AppServices>().settings()));
  initialized_ = true;
  createBanner(Corner::TL, ids_.TopBannerLeftID);
  createBanner(Corner::TR, ids_.TopBannerRightID);
  createBanner(Corner::BL, ids_.BottomBannerLeftID);
  createBanner(Corner::BR, ids_.BottomBannerRightID);
  interstitial_ = request();
  ++interstitialRequests_;
  rewarded_ = request();
  secondNetwork_ = !ids_.StrataID.empty();
}

void AdService::showBanner(Corner c) {
  calls_.push_back("show banner " + std::string(cornerName(c)));
  Banner& b = banners_[index(c)];
  if (!b.created) {
    core::log().warn("advert: show banner " + std::string(cornerName(c)) + " before the service was initialised");
    return;
  }
  b.shown = true;
}

void AdService::hideBanner(Corner c) {
  calls_.push_back("hide banner " + std::string(cornerName(c)));
  banners_[index(c)].shown = false;
}

void AdService::showInterstitial() {
  calls_.push_back("show interstitial");
  if (!initialized_) {
    core::log().warn("advert: show interstitial before the service was initialised");
    return;
  }
  if (interstitial_.loaded()) {
    showing_ = true;
    ++interstitialsShown_;
  }
  // The request is replaced even if it had not loaded, which restarts the wait: with a load time
  // of 2, a request at 0 and a show at 1.5, the next is ready at 3.5.
  interstitial_ = request();
  ++interstitialRequests_;
}

bool AdService::bannerVisible(Corner c) const {
  const Banner& b = banners_[index(c)];
  return b.shown && b.loaded;
}

std::vector<Corner> AdService::visibleBanners() const {
  std::vector<Corner> out;
  for (Corner c : kCorners)
    if (bannerVisible(c)) out.push_back(c);
  return out;
}

}  // namespace engine::services
