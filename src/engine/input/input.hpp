// Input: the devices of one run as frame state. A back end (the window's SDL events,
// a scenario's simulated ones) feeds events through the feeding calls at any time;
// they are queued and become this frame's state in pollInput (step 4 of the frame),
// so every behaviour of a frame sees the same devices.
//
// Pointers: the mouse is pointer kMousePointer, touches carry ids from 0 up. The
// primary pointer is the mouse, or the touch that went down while no pointer was
// held; it stays primary until it lifts. "Mouse X" / "Mouse Y" are the primary
// pointer's movement in the frame in pixels times 0.1 (a hovering mouse moves it too).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/input/input_map.hpp"
#include "engine/input/keys.hpp"

namespace engine::input {

inline constexpr int kMousePointer = -1;
// Pixels of pointer movement that make one unit of "Mouse X".
inline constexpr float kMouseAxisScale = 0.1f;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  core::Vec2 position{};
  core::Vec2 startPosition{};
  core::Vec2 delta{};  // movement in this frame
  TouchPhase phase = TouchPhase::Began;
};

// One pointer event of the frame, in the order the device produced them; the UI
// event system replays them, so a press and release within one frame still click.
struct PointerEventRecord {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int id = kMousePointer;
  core::Vec2 position{};
};

class Input : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Input; }
  // Feeding: called by a back end; takes effect at the next pollInput.
  void pointerDown(int id, core::Vec2 position);
  void pointerMove(int id, core::Vec2 position);
  void pointerUp(int id);
  void pointerUp(int id, core::Vec2 position);
  void keyDown(Key key);
  void keyUp(Key key);
  // Held during the next frame only, released at the one after.
  void keyTap(Key key);
  // Device tilt from -1 (left) to 1 (right), clamped; marks the tilt sensor present.
  void setTilt(float x);
  void setTiltSensor(bool present);
  void gamepadConnected(bool connected);
  // Sticks from -1 to 1, triggers from 0 to 1, clamped.
  void gamepadAxis(GamepadAxis axis, float value);
  void gamepadButton(GamepadButton button, bool down);
  // Lets go of every key, button and pointer (the window lost focus).
  void releaseAll();

  // Frame state.
  bool primaryPressedThisFrame() const { return primaryPressed_; }
  bool primaryHeld() const { return primaryHeld_; }
  bool primaryReleasedThisFrame() const { return primaryReleased_; }
  core::Vec2 primaryPosition() const { return primaryPosition_; }
  int primaryId() const { return primaryId_; }

  // "Mouse X", "Mouse Y", or an action of the input map ("Horizontal" and "Vertical":
  // arrow keys, W A S D and the left stick, -1 to 1). Another name logs an error once
  // and reads 0.
  float axis(std::string_view name) const;
  float mouseX() const { return mouseDelta_.x * kMouseAxisScale; }
  float mouseY() const { return mouseDelta_.y * kMouseAxisScale; }

  bool keyHeld(Key key) const { return keys_[index(key)].held; }
  bool keyPressedThisFrame(Key key) const { return keys_[index(key)].pressed; }
  bool keyReleasedThisFrame(Key key) const { return keys_[index(key)].released; }
  // The device back key (Escape, or the gamepad's Back button) went down this frame.
  bool backPressed() const;

  // Touches held or lifted this frame (the mouse is not a touch).
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* touch(int id) const;
  // Whether pointer ID (mouse or touch) is held, and where it is.
  bool pointerHeld(int id) const;
  core::Vec2 pointerPosition(int id) const;
  const std::vector<PointerEventRecord>& pointerEvents() const { return frameEvents_; }

  // Tilt: the sensor's value where the device has one; otherwise the keyboard
  // (left/right, A/D) or the gamepad's left stick stand in, easing at kTiltRate.
  float tilt() const { return tilt_; }
  bool tiltSensor() const { return tiltSensor_; }
  static constexpr float kTiltRate = 3.0f;  // tilt units per second for the stand-ins

  bool gamepadConnected() const { return padConnected_; }
  float gamepadAxisValue(GamepadAxis axis) const { return padAxes_[static_cast<size_t>(axis)]; }
  bool gamepadHeld(GamepadButton b) const { return padButtons_[static_cast<size_t>(b)].held; }
  bool gamepadPressedThisFrame(GamepadButton b) const { return padButtons_[static_cast<size_t>(b)].pressed; }
  bool gamepadReleasedThisFrame(GamepadButton b) const { return padButtons_[static_cast<size_t>(b)].released; }

  // The bindings this input reads its axes, tilt stand-ins and back key from; an
  // Input starts with the default map.
  const InputMap& map() const { return map_; }
  void setMap(InputMap map) { map_ = std::move(map); }

  void pollInput() override;
  void applicationPause(bool paused) override;

 private:
  struct ButtonState {
    bool held = false, pressed = false, released = false;
    void begin() { pressed = released = false; }
    void press() {
      if (!held) pressed = true;
      held = true;
    }
    void release() {
      if (held) released = true;
      held = false;
    }
  };
  struct Pointer {
    int id = kMousePointer;
    bool held = false;
    core::Vec2 position{};
    core::Vec2 start{};
    core::Vec2 frameStart{};
    bool began = false, ended = false;
  };
  struct Event {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, PadButton, ReleaseAll };
    Kind kind;
    int id = 0;
    core::Vec2 position{};
    bool hasPosition = false;
    int code = 0;
    bool down = false;
  };
  static size_t index(Key k) { return static_cast<size_t>(k); }
  Pointer& pointerSlot(int id);
  Pointer* findPointer(int id);
  const Pointer* findPointer(int id) const;
  void beginFrame();
  void apply(const Event& e);
  void applyPointerDown(int id, core::Vec2 pos);
  void applyPointerMove(int id, core::Vec2 pos);
  void applyPointerUp(int id, core::Vec2 pos, bool hasPos);
  void record(PointerEventRecord::Kind kind, int id, core::Vec2 pos);
  void finishFrame();
  void updateTilt(float dt);
  float standInTilt() const;

  InputMap map_ = defaultInputMap();
  std::vector<Event> queue_;
  std::vector<Key> tapRelease_;  // keys tapped last frame, let go at this poll
  std::vector<Key> tapPending_;
  std::array<ButtonState, kKeyCount> keys_{};
  std::array<ButtonState, kGamepadButtonCount> padButtons_{};
  std::array<float, kGamepadAxisCount> padAxes_{};
  bool padConnected_ = false;
  std::vector<Pointer> pointers_;
  std::vector<Touch> touches_;
  std::vector<PointerEventRecord> frameEvents_;
  int primaryId_ = kMousePointer;
  bool primaryPressed_ = false, primaryHeld_ = false, primaryReleased_ = false;
  core::Vec2 primaryPosition_{};
  core::Vec2 mouseDelta_{};
  float tilt_ = 0;
  float sensorTilt_ = 0;
  bool tiltSensor_ = false;
  mutable bool warnedAxis_ = false;
};

// The current run's input.
Input& input();

}  // namespace engine::input
