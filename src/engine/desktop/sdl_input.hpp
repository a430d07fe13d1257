// SDL's devices fed into the engine's input: the mouse as the primary pointer, every
// finger of a touch screen as a pointer of its own, the keyboard and game controllers
// (sticks, triggers, buttons). Positions are drawable pixels with the origin at the
// bottom-left, as the UI lays itself out.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/keys.hpp"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine::input {
class Input;
}

namespace engine::desktop {

// The engine key of an SDL scancode, none for keys the game does not use.
std::optional<input::Key> keyFromScancode(int scancode);
std::optional<input::GamepadButton> gamepadButtonFromSdl(int button);
std::optional<input::GamepadAxis> gamepadAxisFromSdl(int axis);
// An SDL axis reading (-32768..32767) as the engine's value: sticks -1..1 with up
// positive, triggers 0..1.
float gamepadAxisValue(input::GamepadAxis axis, int raw);

// Turns SDL touch finger ids into small pointer ids, the lowest free one first.
class FingerIds {
 public:
  int down(std::int64_t finger);
  // The pointer id of a held finger, none when it is not held.
  std::optional<int> find(std::int64_t finger) const;
  std::optional<int> up(std::int64_t finger);
  void clear() { ids_.clear(); }

 private:
  std::unordered_map<std::int64_t, int> ids_;
};

class InputBridge {
 public:
  InputBridge();
  ~InputBridge();
  InputBridge(const InputBridge&) = delete;
  InputBridge& operator=(const InputBridge&) = delete;

  // The window's size and its drawable size, to scale mouse positions.
  void setSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  // Feeds one event to INPUT; returns whether it was a device event.
  bool handle(const SDL_Event& event, input::Input& input);
  // Lets go of everything held (the window lost focus).
  void releaseAll(input::Input& input);

 private:
  core::Vec2 mousePosition(int x, int y) const;
  core::Vec2 fingerPosition(float x, float y) const;
  void openController(int deviceIndex, input::Input& input);
  void closeController(int instanceId, input::Input& input);

  int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
  FingerIds fingers_;
  std::vector<SDL_GameController*> controllers_;
  bool controllerStarted_ = false;
};

}  // namespace engine::desktop
