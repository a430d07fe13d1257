/*
 * Browses, sells and selects vehicles, with stored values deciding the coin balance and ownership.
 * Moving or buying changes the index or those values and then calls SetVehicle, which rebuilds the
 * texts, buttons and visible vehicle from them. The index is static and outlives the component, so
 * it has to be reset on start, before the first refresh.
 */
#include "game/garage/vehicle_selection_n.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/device.hpp"
#include "game/platform/platform.hpp"

namespace game::garage {

namespace p = game::platform;

namespace {
// The stored mark of vehicle i, such as "Vehicle2"; a value of 1 means owned.
std::string ownKey(int i) { return p::key("Vehicle", i); }
}  // namespace

void VehicleSelectionN::start() {
  p::showBanner(p::Corner::TopLeft);
  p::setTimeScale(1);
  _index = 0;
  p::neverSleep();
  // The first vehicle is owned from the outset. This is set before SetVehicle so that the screen
  // opens with the select button.
  p::setInt("Vehicle0", 1);
  if (totalCoins) totalCoins->text = std::to_string(p::getInt("TotalCash"));
  if (sound) sound->setVolume(p::getFloat("SoundVolume"));
  SetVehicle();
}

// Returns the first problem found, or an empty string when these checks pass. More prices than
// vehicles are accepted, fewer are not.
std::string VehicleSelectionN::validate() const {
  if (VehiclePrice.size() < Vehicle.size()) return "VehiclePrice needs a price for every vehicle of Vehicle";
  for (int v : VehiclePrice)
    if (v < 0) return "VehiclePrice holds a negative price";
  if (Panel.size() < 2) return "Panel needs the not-enough-coins and the purchase-done panels";
  return {};
}

bool VehicleSelectionN::owned() const { return p::getInt(ownKey(_index)) == 1; }

void VehicleSelectionN::SetVehicle() {
  auto i = static_cast<size_t>(_index);
  bool mine = owned();
  // An owned vehicle shows "0"; an unowned one without a price entry shows an empty text, and Buy
  // then sells nothing.
  if (price) price->text = mine ? "0" : (i < VehiclePrice.size() ? std::to_string(VehiclePrice[i]) : "");
  if (buyButton) buyButton->setActive(!mine);
  if (selectButton) selectButton->setActive(mine);
  if (totalCoins) totalCoins->text = std::to_string(p::getInt("TotalCash"));
  DisableAllVehicles();
  if (i < Vehicle.size() && Vehicle[i]) Vehicle[i]->setActive(true);
}

void VehicleSelectionN::DisableAllVehicles() {
  for (GameObject* v : Vehicle)
    if (v) v->setActive(false);
}

void VehicleSelectionN::Left() {
  if (_index > 0) --_index;
  SetVehicle();
  PlayClickSound();
}

void VehicleSelectionN::Right() {
  // The size is cast to int before 1 is subtracted, so an empty list gives -1 and the index stays
  // at 0; unsigned arithmetic would wrap and let it grow.
  if (_index < static_cast<int>(Vehicle.size()) - 1) ++_index;
  SetVehicle();
  PlayClickSound();
}

void VehicleSelectionN::Buy() {
  auto i = static_cast<size_t>(_index);
  if (!owned() && i < VehiclePrice.size()) {
    int cash = p::getInt("TotalCash");
    // A balance equal to the price is enough: 600 coins buy a 600-coin vehicle and leave 0, while
    // 500 coins only open panel 0.
    if (cash < VehiclePrice[i]) {
      showPanel(0, true);
    } else {
      p::setInt("TotalCash", cash - VehiclePrice[i]);
      p::setInt(ownKey(_index), 1);
      showPanel(1, true);
    }
  }
  SetVehicle();
  PlayClickSound();
}

void VehicleSelectionN::showPanel(size_t i, bool on) {
  if (i < Panel.size() && Panel[i]) Panel[i]->setActive(on);
}

void VehicleSelectionN::Ok() {
  showPanel(0, false);
  showPanel(1, false);
  PlayClickSound();
}

void VehicleSelectionN::SelectVehicle() {
  p::setInt("VehicleNo", _index);
  p::loadScene("ModeSelection");
  PlayClickSound();
  p::showBanner(p::Corner::TopLeft);
  p::showBanner(p::Corner::TopRight);
}

void VehicleSelectionN::Back() {
  p::loadScene(0);
  PlayClickSound();
}

void VehicleSelectionN::PlayClickSound() {
  if (sound) sound->play();
}

void registerVehicleSelectionN() {
  engine::core::registry()
      .add<VehicleSelectionN>("VehicleSelectionN")
      .field("Panel", &VehicleSelectionN::Panel)
      .field("Vehicle", &VehicleSelectionN::Vehicle)
      .field("VehiclePrice", &VehicleSelectionN::VehiclePrice)
      .field("buyButton", &VehicleSelectionN::buyButton)
      .field("selectButton", &VehicleSelectionN::selectButton)
      .field("totalCoins", &VehicleSelectionN::totalCoins)
      .field("price", &VehicleSelectionN::price)
      .field("sound", &VehicleSelectionN::sound)
      .op("Left", &VehicleSelectionN::Left)
      .op("Right", &VehicleSelectionN::Right)
      .op("Buy", &VehicleSelectionN::Buy)
      .op("Ok", &VehicleSelectionN::Ok)
      .op("SelectVehicle", &VehicleSelectionN::SelectVehicle)
      .op("Back", &VehicleSelectionN::Back)
      .op("SetVehicle", &VehicleSelectionN::SetVehicle);
  engine::core::statics().add("VehicleSelectionN._index", &VehicleSelectionN::_index, 0);
}

}  // namespace game::garage
