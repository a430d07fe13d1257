/*
 * Translates SDL events into calls on the engine's input. handle() takes each event, maps its key,
 * button or axis code through the lookup functions, and drops codes that have no engine
 * counterpart. Touches go through FingerIds, so a finger keeps one small pointer id from press to
 * release. Mouse and touch positions are scaled with the sizes last given to setSizes(), so those
 * must be kept current whenever the window changes.
 */
#include "engine/desktop/sdl_input.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine::desktop {

using input::GamepadAxis;
using input::GamepadButton;
using input::Key;

// Letters, digits and function keys are mapped by their distance from the start of the range:
// SDL_SCANCODE_C is two past A, so it becomes Key::A + 2. This holds only while Key lists A to Z,
// Num1 to Num9 and F1 to F12 in unbroken runs in that order. Scancodes name physical positions, so
// the player's keyboard layout does not change the result.
std::optional<Key> keyFromScancode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
  // SDL counts 1..9 then 0; the engine counts 0..9.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + (scancode - SDL_SCANCODE_1));
  if (scancode == SDL_SCANCODE_0) return Key::Num0;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    // The Android back button arrives as this scancode and so acts as Escape.
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightCtrl;
    default:
      return std::nullopt;
  }
}

// Buttons without a case here, such as the guide button, give no value, and handle() then passes
// nothing on.
std::optional<GamepadButton> gamepadButtonFromSdl(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

std::optional<GamepadAxis> gamepadAxisFromSdl(int axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

float gamepadAxisValue(GamepadAxis axis, int raw) {
  // The negative side reaches one step further than the positive: -32768 / 32767 is just below -1,
  // and the clamp brings it back to exactly -1.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  switch (axis) {
    case GamepadAxis::LeftTrigger:
    case GamepadAxis::RightTrigger:
      // A trigger rests at 0 and has no negative half, so a reading below zero counts as released.
      return std::max(v, 0.0f);
    case GamepadAxis::LeftY:
    case GamepadAxis::RightY:
      // SDL counts down as positive; the game pushes the stick up to go forward.
      return -v;
    default:
      return v;
  }
}

// A second press of a finger already held returns the id it has, so one finger never takes up two
// pointers.
int FingerIds::down(std::int64_t finger) {
  if (auto held = find(finger)) return *held;
  // Counts up from 0 until no held finger has the id. With 0 and 2 in use the next finger gets 1.
  // The repeated scan is cheap because few fingers are held at once.
  int id = 0;
  while (std::any_of(ids_.begin(), ids_.end(), [&](const auto& e) { return e.second == id; })) ++id;
  ids_.emplace(finger, id);
  return id;
}

std::optional<int> FingerIds::find(std::int64_t finger) const {
  auto it = ids_.find(finger);
  if (it == ids_.end()) return std::nullopt;
  return it->second;
}

// Returns the id it has just freed, so the caller can still report the release under it. A finger
// that is not held gives none, and nothing is erased.
std::optional<int> FingerIds::up(std::int64_t finger) {
  auto id = find(finger);
  if (id) ids_.erase(finger);
  return id;
}

// A failure here is only logged: mouse, touch and keyboard do not depend on the controller
// subsystem.
InputBridge::InputBridge() {
  controllerStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllerStarted_) core::log().warn(std::string("window: no game controller support: ") + SDL_GetError());
}

// Controllers are closed while their subsystem is still running. SDL counts subsystem starts, so
// the quit is made only when the start in the constructor succeeded.
InputBridge::~InputBridge() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
  if (controllerStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Sizes are held to at least 1, because mousePosition() divides by the window size and a zero
// would break every position after it.
void InputBridge::setSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  drawableWidth_ = std::max(drawableWidth, 1);
  drawableHeight_ = std::max(drawableHeight, 1);
}

// Takes the centre of the window pixel, scales it to drawable pixels and flips y. With a 1280x720
// window and a 2560x1440 drawable, the top-left pixel (0, 0) becomes (1, 1439).
core::Vec2 InputBridge::mousePosition(int x, int y) const {
  const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  return {(static_cast<float>(x) + 0.5f) * sx,
          static_cast<float>(drawableHeight_) - (static_cast<float>(y) + 0.5f) * sy};
}

// SDL gives touches as fractions of the window from its top-left, so the window size is not
// needed. On a drawable 1440 high, y = 0.25 becomes 1080.
core::Vec2 InputBridge::fingerPosition(float x, float y) const {
  return {x * static_cast<float>(drawableWidth_), (1 - y) * static_cast<float>(drawableHeight_)};
}

// Joysticks for which SDL has no controller mapping are passed over, and a failed open leaves the
// input unchanged. Opened handles stay in controllers_ until closeController() or the destructor
// closes them.
void InputBridge::openController(int deviceIndex, input::Input& in) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
    controllers_.push_back(c);
    in.gamepadConnected(true);
    const char* name = SDL_GameControllerName(c);
    core::log().info(std::string("window: game controller ") + (name ? name : "(unnamed)"));
  }
}

// The id is the instance id SDL gave the opened device, not the device index used to open it, so
// it is compared with that of each open controller. A device that was never opened matches none
// and is ignored.
void InputBridge::closeController(int instanceId, input::Input& in) {
  auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* c) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instanceId;
  });
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(*it);
  controllers_.erase(it);
  // The input hears of a disconnection only when the last open controller has gone.
  if (controllers_.empty()) in.gamepadConnected(false);
}

// The result tells whether the event kind belongs to a device, not whether it had an effect: an
// unmapped key or a right click also returns true.
bool InputBridge::handle(const SDL_Event& e, input::Input& in) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // SDL can mimic a mouse from touches. Those events are skipped, as the finger events already
      // report the same touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      in.pointerMove(input::kMousePointer, mousePosition(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        in.pointerDown(input::kMousePointer, mousePosition(e.button.x, e.button.y));
      else
        in.pointerUp(input::kMousePointer, mousePosition(e.button.x, e.button.y));
      return true;
    case SDL_FINGERDOWN:
      in.pointerDown(fingers_.down(e.tfinger.fingerId), fingerPosition(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      // A finger without an id, such as one still resting on the screen after releaseAll(), is
      // ignored until it is pressed again.
      if (auto id = fingers_.find(e.tfinger.fingerId)) in.pointerMove(*id, fingerPosition(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (auto id = fingers_.up(e.tfinger.fingerId)) in.pointerUp(*id, fingerPosition(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat events are dropped, so holding a key sends a single keyDown.
      if (e.key.repeat) return true;
      if (auto key = keyFromScancode(e.key.keysym.scancode)) {
        if (e.type == SDL_KEYDOWN)
          in.keyDown(*key);
        else
          in.keyUp(*key);
      }
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // SDL fills the same field with a device index when a controller is added but with an
      // instance id when it is removed, so the two handlers are not interchangeable.
      openController(e.cdevice.which, in);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController(e.cdevice.which, in);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // The event's controller id is not looked at: all open controllers drive the same set of
      // axes and buttons.
      if (auto axis = gamepadAxisFromSdl(e.caxis.axis)) in.gamepadAxis(*axis, gamepadAxisValue(*axis, e.caxis.value));
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto button = gamepadButtonFromSdl(e.cbutton.button))
        in.gamepadButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    default:
      return false;
  }
}

// The finger ids are dropped along with the held state, so later moves and releases of those
// fingers find no id and cannot reach the input.
void InputBridge::releaseAll(input::Input& in) {
  fingers_.clear();
  in.releaseAll();
}

}  // namespace engine::desktop
