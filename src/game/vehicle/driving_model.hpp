// The driving model of a heavy vehicle, as numbers: the engine's pull from a torque
// curve over the speed range up to a top speed, service brake, handbrake, engine
// braking, a reverse gear that engages when the brake is held at a standstill (and
// back to drive when the gas is), an automatic gearbox's creep at walking pace with
// neither pedal pressed, and a steering lock that narrows with speed, so a bus can
// turn a street corner at turning speed and stays stable at speed.
#pragma once

#include <string>
#include <vector>

#include "game/vehicle/drive_actions.hpp"

namespace game::vehicle {

struct DrivingTuning {
  float maxEngineForce = 26000;  // newtons at the curve's peak, for the whole vehicle
  // Pull as a fraction of the peak at evenly spaced fractions of the top speed, from
  // a standstill (first entry) to the top speed (last); a diesel pulls hardest low down.
  std::vector<float> torqueCurve{0.9f, 1.0f, 0.95f, 0.8f, 0.6f, 0.4f};
  float topSpeed = 16.7f;        // metres per second forward (60 km/h)
  float reverseTopSpeed = 4.0f;  // metres per second backward
  // A full pedal stops a loaded 12 t bus at about 0.55 g; the handbrake, on the rear
  // wheels alone, holds and slows at about a quarter g. With neither pedal pressed the
  // engine's braking and the tyres' rolling resistance slow a bus from 50 km/h at
  // about 1 m/s^2, as a real one coasts, and hold it once it stands.
  float brakeForce = 65000;          // newtons at a full brake pedal
  float handbrakeForce = 30000;      // newtons, on the rear wheels
  float engineBraking = 0.95f;       // m/s^2 at the top speed's revs, 40 % of it at a crawl
  float rollingResistance = 0.012f;  // share of the weight the tyres lose
  // An automatic gearbox pulls the bus forward at walking pace with neither pedal
  // pressed, so it can be steered with no foot on a pedal; above that pace the engine
  // brakes instead. 0 turns the creep off.
  float creepSpeed = 1.4f;        // metres per second
  float creepPull = 0.6f;         // m/s^2 the idling engine pulls with from a standstill
  float maxSteerAngle = 38;       // degrees of wheel lock up to the full-lock speed
  float highSpeedSteerAngle = 9;  // degrees of wheel lock at the top speed
  // Up to this speed the whole lock is there for a street corner; above it the lock
  // narrows as the grip a turn needs grows (its tangent with the square of the speed),
  // never below a straight line from the full lock at a standstill to the top speed's.
  float fullLockSpeed = 5.0f;       // metres per second
  float steerSpeed = 90;            // degrees per second the front wheels turn
  float reverseEngageSpeed = 0.3f;  // metres per second: a standstill, where the gear may change
  // Seconds the brake must be held at a standstill before reverse goes in, so a driver who
  // brakes to a stop and lets go a moment late still stands.
  float reverseHoldTime = 0.4f;

  // An error text for values out of range, empty when all is well.
  std::string validate() const;
};

// A vehicle stands in Park where it was placed: it does not creep until its driver
// first asks it to move, so a bus left alone at a level's start stays at its start.
enum class Gear { Park, Drive, Reverse };

// The engine's pull at SPEED (m/s, either sign) as a fraction of the peak, for the
// gear's top speed: the torque curve, falling to 0 at the top speed.
float torqueFactor(const DrivingTuning& tuning, float speed, Gear gear);
// The widest wheel angle (degrees) allowed at SPEED.
float steerLimit(const DrivingTuning& tuning, float speed);
// The idling engine's forward pull (newtons) on a vehicle of MASS kilograms at SPEED
// (m/s forward), falling to 0 at the creep speed.
float creepForce(const DrivingTuning& tuning, float mass, float speed);

struct DriveCommand {
  Gear gear = Gear::Drive;
  float engineForce = 0;  // newtons along the vehicle's forward axis (negative in reverse)
  float brakeForce = 0;   // newtons on every wheel together
  float handbrakeForce = 0;
  float steerTarget = 0;  // degrees the front wheels should turn to (positive: right)
};

// The brake force (newtons) that slows a vehicle of MASS kilograms at SPEED with
// neither pedal pressed: engine braking rising with the revs, and rolling resistance.
float coastingForce(const DrivingTuning& tuning, float mass, float speed);

// One step of the driver's pedals and steering through the gearbox, at the vehicle's
// FORWARDSPEED (m/s along its forward axis), for a vehicle of MASS kilograms. BACKING:
// the vehicle has been driven backwards since reverse went in, so reverse creeps too.
// REVERSEREADY: the brake has been held at a standstill for the tuning's hold time.
DriveCommand drive(const DrivingTuning& tuning, Gear gear, float forwardSpeed, const DriveActions& actions, float mass,
                   bool backing = false, bool reverseReady = true);
// Whether ACTIONS at FORWARDSPEED count towards the hold that puts reverse in.
bool brakingAtRest(const DrivingTuning& tuning, Gear gear, float forwardSpeed, const DriveActions& actions);

}  // namespace game::vehicle
