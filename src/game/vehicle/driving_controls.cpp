/*
 * Turns the on-screen pedals and steering controls into one DriveActions, and keeps the objects on
 * show in step with the selected scheme. Selecting a scheme only stores a number; the next
 * update() sees that it differs from shownScheme_ and switches the objects. update() also eases
 * the button steering that actions() later reads, so actions() itself changes nothing. The pressed
 * look runs the other way, from the mapped keys and gamepad back to the buttons.
 */
#include "game/vehicle/driving_controls.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "game/vehicle/driver_input.hpp"
#include "game/vehicle/steering_wheel.hpp"

namespace game::vehicle {

namespace {

// A missing button, or one that is hidden or disabled, counts as not held.
bool holding(const engine::ui::Button* b) { return b && b->held() && b->isActiveAndEnabled(); }

void showPressed(engine::ui::Button* b, bool on) {
  if (b) b->showPressed(on);
}

void showAll(const std::vector<engine::core::GameObject*>& objects, bool on) {
  for (auto* o : objects)
    if (o) o->setActive(on);
}

}  // namespace

int steeringScheme() { return DrivingControls::scheme; }

bool selectSteeringScheme(int s) {
  // The range test relies on the scheme numbers being consecutive: 0 to 2 pass, 3 or -1 leave the
  // scheme as it was.
  if (s < kTouchButtons || s > kSteeringWheel) return false;
  DrivingControls::scheme = s;
  return true;
}

bool DrivingControls::shown() const { return isActiveAndEnabled(); }

DriveActions DrivingControls::actions() const {
  DriveActions a;
  if (!shown()) return a;
  a.gas = holding(gas) ? 1.0f : 0.0f;
  a.brake = holding(brake) ? 1.0f : 0.0f;
  a.handbrake = holding(handbrake);
  // The steering control on show steers: the scheme decides what is shown, and a level
  // may swap the visible controls (its control-style buttons) without changing it.
  const bool wheelShown = wheel && wheel->isActiveAndEnabled();
  const bool buttonsShown =
      (steerLeft && steerLeft->isActiveAndEnabled()) || (steerRight && steerRight->isActiveAndEnabled());
  // The first match wins: wheel, then buttons, then tilt. Tilt also steers when no wheel or
  // steering button is assigned at all; if nothing matches, steer keeps its default.
  if (wheelShown)
    a.steer = wheel->axis();
  else if (buttonsShown)
    a.steer = buttonSteer_;
  else if (scheme == kTilt || !(wheel || steerLeft || steerRight) || tiltShown())
    a.steer = shapeAxis(engine::input::input().tilt(), {tiltDeadZone, tiltSensitivity});
  return a;
}

bool DrivingControls::tiltShown() const {
  for (engine::core::GameObject* o : tiltSteering)
    if (o && o->activeInHierarchy()) return true;
  return false;
}

void DrivingControls::onEnable() {
  // Starts from the centre, so steering left over from before the canvas was hidden does not carry
  // on.
  buttonSteer_ = 0;
  showScheme();
}

void DrivingControls::update() {
  if (shownScheme_ != scheme) showScheme();
  // Both buttons held cancel out: 1 - 1 gives 0, and the steering eases back to the centre.
  float want = (holding(steerRight) ? 1.0f : 0.0f) - (holding(steerLeft) ? 1.0f : 0.0f);
  buttonSteer_ = approach(buttonSteer_, want, buttonSteerSpeed, engine::core::time().unscaledDeltaTime());
  showKeys();
}

void DrivingControls::showKeys() {
  // Only while the keys and gamepad are what drive: not under a scenario's hold or the autopilot.
  const DriverInput& driver = driverInput();
  DriveActions keys;
  // Under a hold or the autopilot, keys stays at its defaults.
  if (!driver.holding() && !driver.autopilot()) keys = mappedActions(engine::input::input());
  showPressed(gas, keys.gas > 0);
  showPressed(brake, keys.brake > 0);
  showPressed(handbrake, keys.handbrake);
  showPressed(steerLeft, keys.steer < 0);
  showPressed(steerRight, keys.steer > 0);
}

void DrivingControls::showScheme() {
  // Recorded so that update() does not apply the scheme every frame, which would undo a level's
  // own swap of the visible controls.
  shownScheme_ = scheme;
  showAll(buttonSteering, scheme == kTouchButtons);
  showAll(tiltSteering, scheme == kTilt);
  showAll(wheelSteering, scheme == kSteeringWheel);
}

std::string DrivingControls::validate() const {
  // Written as negated comparisons so that NaN is rejected too.
  if (!(buttonSteerSpeed > 0)) return "buttonSteerSpeed must be above 0";
  if (!(tiltDeadZone >= 0 && tiltDeadZone < 1)) return "tiltDeadZone must lie between 0 and 1";
  if (!(tiltSensitivity > 0)) return "tiltSensitivity must be above 0";
  return {};
}

DrivingControls* findDrivingControls() {
  auto* scene = engine::core::Runtime::current().scene();
  return scene ? scene->findComponentKept<DrivingControls>() : nullptr;
}

void registerDrivingControls() {
  auto& r = engine::core::registry();
  r.add<DrivingControls>("DrivingControls")
      .field("steerLeft", &DrivingControls::steerLeft)
      .field("steerRight", &DrivingControls::steerRight)
      .field("gas", &DrivingControls::gas)
      .field("brake", &DrivingControls::brake)
      .field("handbrake", &DrivingControls::handbrake)
      .field("wheel", &DrivingControls::wheel)
      .field("buttonSteering", &DrivingControls::buttonSteering)
      .field("tiltSteering", &DrivingControls::tiltSteering)
      .field("wheelSteering", &DrivingControls::wheelSteering)
      .field("buttonSteerSpeed", &DrivingControls::buttonSteerSpeed)
      .field("tiltDeadZone", &DrivingControls::tiltDeadZone)
      .field("tiltSensitivity", &DrivingControls::tiltSensitivity);
  engine::core::statics().add("DrivingControls.scheme", &DrivingControls::scheme, kTouchButtons);
}

}  // namespace game::vehicle
