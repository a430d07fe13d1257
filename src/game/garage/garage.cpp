/*
 * Dispatches the store's buttons by name to a step, a purchase, the select overlay or a return to
 * the first scene. A step looks up its camera change by the bus on view, i, switches the views,
 * and lets cameOnView settle the lock and the choice. i follows the view even onto a locked bus,
 * while BusIndex keeps the last owned one. Purchases go straight to the stored values, which the
 * steps and the coin label read back.
 */
#include "game/garage/garage.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/platform.hpp"

namespace game::garage {

namespace p = game::platform;

namespace {

constexpr int kLastBus = 4;
constexpr int kHomeBuildIndex = 0;
constexpr double kSelectOverlaySeconds = 1.5;
constexpr std::array kPrices{0, 5000, 7000, 10000, 12000};
// Views left on by a step: stepping past either end keeps the view it had.
constexpr std::array kStepViewsOff{0, 1, 2, 4, 5, 6};

// The view a step switches off and the one it switches on, by the bus on view before
// it (-1: none; a step right from bus 0 also switches MainCam off).
struct Views {
  int off;
  int on;
};
// No entry for bus 4, because stepRight returns before the lookup there.
constexpr std::array<Views, 4> kRight{{{7, 0}, {0, 1}, {1, 2}, {2, 3}}};
// Entry 0 only keeps the index equal to the bus; stepLeft returns before reading it.
constexpr std::array<Views, 5> kLeft{{{-1, -1}, {6, 7}, {5, 6}, {4, 5}, {3, 4}}};

}  // namespace

bool owned(int bus) { return bus == 0 || p::getInt(p::key("Bus", bus)) == 1; }

// Throws std::out_of_range for a bus outside 0 to 4; a negative one becomes a huge index and is
// caught too.
int price(int bus) { return kPrices.at(static_cast<size_t>(bus)); }

// An index outside the list does nothing, so a scene may wire fewer entries than the tables name.
void garage::setActiveAt(const std::vector<GameObject*>& list, int index, bool on) {
  if (index >= 0 && static_cast<size_t>(index) < list.size()) setActive(list[static_cast<size_t>(index)], on);
}

void garage::start() {
  p::setTimeScale(1);
  BusIndex = 0;
  setActiveAt(LockBtns, 0, true);
}

// Read again every frame, so a purchase shows without buy touching the label.
void garage::update() {
  if (TotalCoins) TotalCoins->text = std::to_string(p::getInt("coins"));
}

void garage::StoreFunction(const std::string& Button) {
  if (Button == "Right") {
    stepRight();
  } else if (Button == "Left") {
    // The length test guards the digit's index and rejects names such as "Lock12"; "Lock3" gives
    // bus 3.
    stepLeft();
  } else if (Button.size() == 5 && Button.starts_with("Lock") && Button[4] >= '1' && Button[4] <= '4') {
    buy(Button[4] - '0');
  } else if (Button == "select") {
    startRoutine("loading");
  } else if (Button == "back") {
    p::loadScene(kHomeBuildIndex);
  } else if (Button == "purchaseOK") {
    setActiveAt(Panels, 0, true);
    setActiveAt(Panels, 2, false);
  } else if (Button == "failpurchaseclose") {
    setActiveAt(Panels, 3, false);
  }
}

// Stepping from owned bus 1 onto locked bus 2 shows buy button 2 and leaves BusIndex at 1.
void garage::cameOnView(int bus) {
  if (owned(bus)) {
    // Bus 0's entry is no lock: it is shown while bus 0 is on view.
    setActiveAt(LockBtns, bus, bus == 0);
    BusIndex = bus;
  } else {
    setActiveAt(LockBtns, bus, true);
  }
}

void garage::stepRight() {
  // Bus 3 may be on view through view 2 (reached from the left) or view 4 (from the right), so
  // both directions are cleared before the table is used.
  for (int c : kStepViewsOff) setActiveAt(cameras, c, false);
  if (i < 0 || i >= kLastBus) return;
  // Entry 4 can be left out: it shows only while bus 4 is on view, and the left step away hides
  // it.
  for (int k = 0; k <= 3; ++k) setActiveAt(LockBtns, k, false);
  const Views& v = kRight[static_cast<size_t>(i)];
  setActiveAt(cameras, v.off, false);
  if (i == 0) setActive(MainCam, false);
  setActiveAt(cameras, v.on, true);
  int bus = i + 1;
  if (bus == 2 && owned(bus)) p::log("44");
  if (i == 2) p::log("55");
  cameOnView(bus);
  i = bus;
}

void garage::stepLeft() {
  for (int c : kStepViewsOff) setActiveAt(cameras, c, false);
  if (i == 0) {
    p::log("0");
    BusIndex = 0;
    setActiveAt(LockBtns, 0, true);
    for (int k = 1; k <= kLastBus; ++k) setActiveAt(LockBtns, k, false);
    return;
  }
  if (i < 0 || i > kLastBus) return;
  if (i == kLastBus) p::log("0000");
  for (int k = 0; k <= kLastBus; ++k) setActiveAt(LockBtns, k, false);
  // From bus 3 this is {4, 5}: view 5 comes on and bus 2 is on view.
  const Views& v = kLeft[static_cast<size_t>(i)];
  setActiveAt(cameras, v.off, false);
  setActiveAt(cameras, v.on, true);
  int bus = i - 1;
  cameOnView(bus);
  i = bus;
}

void garage::buy(int bus) {
  if (bus == 1) describeLockButtons();
  // A bus already owned is never charged for again: its lock only goes away.
  if (owned(bus)) {
    setActiveAt(LockBtns, bus, false);
    return;
  }
  int coins = p::getInt("coins");
  // A balance equal to the price is enough: 7000 coins buy bus 2 and leave 0.
  if (coins < price(bus)) {
    setActiveAt(Panels, 3, true);
    return;
  }
  p::setInt("coins", coins - price(bus));
  setActiveAt(Panels, 2, true);
  setActiveAt(LockBtns, bus, false);
  p::setInt(p::key("Bus", bus), 1);
}

void garage::describeLockButtons() {
  std::string line = "LockBtns (";
  line.append(std::to_string(LockBtns.size())).append("):");
  for (GameObject* b : LockBtns) line.append(" ").append(b ? b->name : "none");
  p::log(line);
}

// Swaps the overlay for loadingpanel after the wait; it loads no scene itself.
Routine garage::loading() {
  setActive(coinbar, false);
  setActiveAt(Panels, 4, true);
  co_await engine::core::seconds(kSelectOverlaySeconds);
  setActiveAt(Panels, 4, false);
  setActive(loadingpanel, true);
}

void registerGarage() {
  engine::core::registry()
      .add<garage>("garage")
      .field("Panels", &garage::Panels)
      .field("cameras", &garage::cameras)
      .field("LockBtns", &garage::LockBtns)
      .field("MainCam", &garage::MainCam)
      .field("loadingpanel", &garage::loadingpanel)
      .field("coinbar", &garage::coinbar)
      .field("i", &garage::i)
      .field("TotalCoins", &garage::TotalCoins)
      .op("StoreFunction", &garage::StoreFunction)
      .routine("loading", &garage::loading);
  engine::core::statics().add("garage.BusIndex", &garage::BusIndex, 0);
  engine::core::registry().addConstant("garage.prices", std::vector<int>(kPrices.begin(), kPrices.end()));
}

}  // namespace game::garage
