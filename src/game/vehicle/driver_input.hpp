// The player's driving input, one place for the whole run: every device at once
// (keyboard, gamepad and the on-screen controls of the selected scheme), unless a
// scenario holds it at fixed values or the autopilot drives. Keys and gamepad, like
// fingers and the autopilot, drive only while the driving controls are on show: at a
// stop, where they are hidden, a held pedal waits for Go.
#pragma once

#include <optional>

#include "engine/core/service.hpp"
#include "game/vehicle/drive_actions.hpp"
#include "game/vehicle/path_tracker.hpp"

namespace engine::input {
class Input;
}

namespace game::vehicle {

class ReferencePath;

// The keys and gamepad of the input map as driving actions (the game's map: arrows or
// W A S D, space, left Ctrl; left stick, triggers, X and B).
DriveActions mappedActions(const engine::input::Input& in);

class DriverInput : public engine::core::Service {
 public:
  engine::core::ServicePhase phase() const override { return engine::core::ServicePhase::Input; }
  // A scenario's `drive`: these actions until released.
  void hold(const DriveActions& actions) { held_ = actions; }
  void release() { held_.reset(); }
  bool holding() const { return held_.has_value(); }

  void setAutopilot(bool on);
  bool autopilot() const { return autopilot_; }
  // The autopilot's driver for the level in play, null when it is off or has none.
  const PathTracker* tracker() const { return path_ ? &tracker_ : nullptr; }

  // The player's actions for this step of vehicle V.
  DriveActions playerActions(const TrackedVehicle& v, float dt);
  // Keyboard, gamepad and the on-screen controls together; nothing while the scene's
  // driving controls are hidden (a scene without any takes keys and gamepad alone).
  DriveActions devices() const;

  void sceneUnloading(engine::core::Scene& scene) override;

 private:
  DriveActions autopilotActions(const TrackedVehicle& v, float dt);

  std::optional<DriveActions> held_;
  bool autopilot_ = false;
  const ReferencePath* path_ = nullptr;
  PathTracker tracker_;
};

// The current run's driver input.
DriverInput& driverInput();

}  // namespace game::vehicle
