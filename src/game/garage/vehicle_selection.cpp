/*
 * Browses a list of vehicles with one shown at a time. Each step switches the visible vehicle and
 * then records its index both in the component and in the stored "VehicleNo". Selecting stores
 * that recorded index again and loads the mode choice.
 */
#include "game/garage/vehicle_selection.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "game/platform/platform.hpp"

namespace game::garage {

namespace p = game::platform;

void vehicleSelection::start() {
  // Only a stopped clock is restarted; another time scale is kept.
  if (p::timeScale() == 0) p::setTimeScale(1);
  p::showBanner(p::Corner::TopLeft);
}

void vehicleSelection::update() {
  if (engine::core::Runtime::current().service<engine::input::Input>().backPressed()) Back();
}

void vehicleSelection::Back() { p::loadScene(p::activeBuildIndex() - 1); }

// A negative or too large index and a null entry are ignored, so callers need no checks of their
// own.
void vehicleSelection::show(int i, bool on) {
  auto k = static_cast<size_t>(i);
  if (i >= 0 && k < Vehicles.size() && Vehicles[k]) Vehicles[k]->setActive(on);
}

void vehicleSelection::next() {
  if (Vehicles.empty()) return;
  int last = static_cast<int>(Vehicles.size()) - 1;
  if (vehicle >= last) {
    p::log(std::to_string(Vehicles.size()));
    p::log("Vehicle: " + std::to_string(vehicle));
    // With one vehicle, index 0 is also the last. Hiding must therefore come before showing, or
    // that vehicle would end up hidden.
    show(last, false);
    vehicle = 0;
    show(0, true);
  } else {
    ++vehicle;
    show(vehicle, true);
    show(vehicle - 1, false);
    p::log("Vehicle: " + std::to_string(vehicle));
  }
  remember();
}

void vehicleSelection::Previous() {
  if (Vehicles.empty()) return;
  if (vehicle != 0) {
    --vehicle;
    show(vehicle, true);
    show(vehicle + 1, false);
    p::log("Vehicle: " + std::to_string(vehicle));
  } else {
    p::log("Vehicle: 0");
    show(0, false);
    // With four vehicles, a step back from 0 lands on 3.
    vehicle = static_cast<int>(Vehicles.size()) - 1;
    show(vehicle, true);
  }
  remember();
}

void vehicleSelection::remember() {
  selectedVehicleNo = vehicle;
  p::setInt("VehicleNo", vehicle);
}

void vehicleSelection::Select() {
  p::loadScene("ModeSelection");
  if (loading) loading->setActive(true);
  p::setInt("VehicleNo", selectedVehicleNo);
}

void registerVehicleSelection() {
  engine::core::registry()
      .add<vehicleSelection>("vehicleSelection")
      .field("Vehicles", &vehicleSelection::Vehicles)
      .field("loading", &vehicleSelection::loading)
      .field("vehicle", &vehicleSelection::vehicle)
      .field("selectedVehicleNo", &vehicleSelection::selectedVehicleNo)
      .op("next", &vehicleSelection::next)
      .op("Previous", &vehicleSelection::Previous)
      .op("Select", &vehicleSelection::Select)
      .op("Back", &vehicleSelection::Back);
}

}  // namespace game::garage
