/*
 * Gathers the package's registration in one call that runs each component's own register function,
 * so the field lists stay beside the components and a new one needs an include and a call here.
 */
#include "game/vehicle/register.hpp"

#include "engine/core/reflection.hpp"
#include "engine/services/path_follower.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/chase_camera.hpp"
#include "game/vehicle/course_gate.hpp"
#include "game/vehicle/driving_controls.hpp"
#include "game/vehicle/guidance_arrow.hpp"
#include "game/vehicle/map_heading.hpp"
#include "game/vehicle/map_viewport.hpp"
#include "game/vehicle/reference_path.hpp"
#include "game/vehicle/route_watch.hpp"
#include "game/vehicle/speedometer.hpp"
#include "game/vehicle/steering_wheel.hpp"
#include "game/vehicle/traffic_car.hpp"
#include "game/vehicle/vehicle.hpp"

namespace game::vehicle {

void registerComponents() {
  // The follower is an engine component, but a TrafficCar is moved by the one on its object.
  engine::services::registerPathFollower();
  registerVehicle();
  registerDrivingControls();
  registerSteeringWheel();
  registerReferencePath();
  registerRouteWatch();
  registerChaseCamera();
  registerTrafficCar();
  registerCourseGate();
  registerSpeedometer();
  registerMapViewport();
  registerMapHeading();
  registerGuidanceArrow();
}

}  // namespace game::vehicle
