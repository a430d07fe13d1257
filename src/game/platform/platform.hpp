// The thin interfaces through which the game's components reach the engine: stored
// settings, the listener, adverts, scenes, time, freezing vehicles and the log. Game
// code calls these instead of engine services so each rule reads as the game says it.
#pragma once

#include <string>
#include <string_view>

namespace engine::core {
class GameObject;
}

namespace game::platform {

using engine::core::GameObject;

// Stored settings; a missing key reads 0, 0.0 or "".
int getInt(std::string_view key);
float getFloat(std::string_view key);
std::string getString(std::string_view key);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
bool hasKey(std::string_view key);
// A composed key: the prefix followed by the number in plain decimal ("LevelOpens3").
std::string key(std::string_view prefix, int n);

// The global audio listener.
float listenerVolume();
void setListenerVolume(float volume);
// Applies the stored sound switch: "Sound" 1 = volume 1, 0 = volume 0, other values
// leave the volume as it is.
void applySoundSwitch();

// The advertising service.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
void showBanner(Corner corner);
void hideBanner(Corner corner);
void showInterstitial();
// Whether a full-screen advert is on show; it takes every key and tap until closed.
bool interstitialShowing();

// Scenes; loads take effect between frames.
void loadScene(const std::string& name);
void loadScene(int buildIndex);
int activeBuildIndex();

float timeScale();
void setTimeScale(float scale);

// Freezing a vehicle: its rigid body becomes kinematic, so physics no longer moves it.
void setKinematic(GameObject& object, bool kinematic);
bool isKinematic(const GameObject& object);
// Puts an object (and its body, velocities zeroed) at another object's place.
void placeAt(GameObject& object, const GameObject& where);

void log(std::string_view line);

}  // namespace game::platform
