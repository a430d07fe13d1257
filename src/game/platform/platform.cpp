/*
 * Passes the game's calls on to the settings store, the audio system, the advert service and the
 * runtime's scenes, time and log. It keeps no state: each call looks its target up again, so the
 * values live in those services. Only the composed keys, the sound switch, the corner mapping and
 * the advert query add logic of their own.
 */
#include "game/platform/platform.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/settings/store.hpp"

namespace game::platform {

namespace {
engine::core::Runtime& rt() { return engine::core::Runtime::current(); }
engine::services::AdService& ads() { return rt().service<engine::services::AdService>(); }

// Maps corner by corner rather than by casting, so the two enums need not list their values in the
// same order. The return after the switch answers a value outside the four names with the top
// left.
engine::services::Corner toService(Corner c) {
  switch (c) {
    case Corner::TopLeft:
      return engine::services::Corner::TL;
    case Corner::TopRight:
      return engine::services::Corner::TR;
    case Corner::BottomLeft:
      return engine::services::Corner::BL;
    case Corner::BottomRight:
      return engine::services::Corner::BR;
  }
  return engine::services::Corner::TL;
}
}  // namespace

int getInt(std::string_view key) { return engine::settings::store().getInt(key); }
float getFloat(std::string_view key) { return engine::settings::store().getFloat(key); }
std::string getString(std::string_view key) { return engine::settings::store().getString(key); }
void setInt(std::string_view key, int value) { engine::settings::store().setInt(key, value); }
void setFloat(std::string_view key, float value) { engine::settings::store().setFloat(key, value); }
void setString(std::string_view key, std::string_view value) { engine::settings::store().setString(key, value); }
bool hasKey(std::string_view key) { return engine::settings::store().hasKey(key); }

std::string key(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

float listenerVolume() { return engine::audio::audio().listenerVolume(); }
void setListenerVolume(float volume) { engine::audio::audio().setListenerVolume(volume); }

void applySoundSwitch() {
  // A missing key reads 0, so while "Sound" has never been stored this sets the volume to 0.
  int sound = getInt("Sound");
  if (sound == 1) setListenerVolume(1);
  if (sound == 0) setListenerVolume(0);
}

void showBanner(Corner corner) { ads().showBanner(toService(corner)); }
void hideBanner(Corner corner) { ads().hideBanner(toService(corner)); }
void showInterstitial() { ads().showInterstitial(); }
bool interstitialShowing() {
  // Looks the service up with findService and checks for null, so the question can be asked where
  // no advert service is registered and is then answered with false. Key shortcuts and the
  // keyboard focus ask it through tapReaches.
  auto* service = rt().findService<engine::services::AdService>();
  return service && service->interstitialShowing();
}

void loadScene(const std::string& name) { rt().scenes().loadScene(name); }
void loadScene(int buildIndex) { rt().scenes().loadScene(buildIndex); }
int activeBuildIndex() { return rt().scenes().activeBuildIndex(); }

float timeScale() { return rt().time().timeScale(); }
void setTimeScale(float scale) { rt().time().setTimeScale(scale); }

void log(std::string_view line) { rt().log().info(line); }

}  // namespace game::platform
