#include "game/vehicle/register.hpp"

#include "engine/core/reflection.hpp"
#include "engine/services/path_follower.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/chase_camera.hpp"
#include "game/vehicle/course_gate.hpp"
#include "game/vehicle/driving_controls.hpp"
#include "game/vehicle/reference_path.hpp"
#include "game/vehicle/route_watch.hpp"
#include "game/vehicle/speedometer.hpp"
#include "game/vehicle/traffic_car.hpp"
#include "game/vehicle/vehicle.hpp"

namespace game::vehicle {

void registerComponents() {
  auto& r = engine::core::registry();
  engine::services::registerPathFollower();
  registerVehicle();
  registerDrivingControls();
  registerReferencePath();
  registerRouteWatch();
  r.add<ChaseCamera>("ChaseCamera")
      .field("target", &ChaseCamera::target)
      .field("distance", &ChaseCamera::distance)
      .field("height", &ChaseCamera::height)
      .field("lookHeight", &ChaseCamera::lookHeight)
      .field("followSharpness", &ChaseCamera::followSharpness)
      .field("turnSharpness", &ChaseCamera::turnSharpness)
      .field("clearance", &ChaseCamera::clearance)
      .field("easeOut", &ChaseCamera::easeOut)
      .field("views", &ChaseCamera::views)
      .op("nextView", &ChaseCamera::nextView)
      .op("snap", &ChaseCamera::snap);
  r.add<TrafficCar>("TrafficCar")
      .field("cruiseSpeed", &TrafficCar::cruiseSpeed)
      .field("acceleration", &TrafficCar::acceleration)
      .field("deceleration", &TrafficCar::deceleration)
      .field("lookAhead", &TrafficCar::lookAhead)
      .field("stopGap", &TrafficCar::stopGap)
      .field("frontOffset", &TrafficCar::frontOffset)
      .field("probeHeight", &TrafficCar::probeHeight)
      .field("probeRadius", &TrafficCar::probeRadius)
      .field("seeStatic", &TrafficCar::seeStatic);
  r.add<CourseGate>("CourseGate").field("counts", &CourseGate::counts);
  r.add<Speedometer>("Speedometer").field("readout", &Speedometer::readout).field("target", &Speedometer::target);
}

}  // namespace game::vehicle
