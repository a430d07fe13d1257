/*
 * Covers the vehicle shop, a simpler browser that wraps around, and the turntable and camera that
 * present the vehicles. In the shop, Left() and Right() move the static _index and refresh price,
 * buttons and the visible vehicle; Buy() checks "TotalCash" and marks the vehicle owned;
 * SelectVehicle() stores it in "VehicleNo" and moves on. The browser instead stores its vehicle at
 * every step. The last tests run frames and read the directions in which table and camera face.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/turntable.hpp"
#include "game/garage/vehicle_selection.hpp"
#include "game/garage/vehicle_selection_n.hpp"
#include "support/menu_scene.hpp"

namespace menu_test {

using game::garage::VehicleSelectionN;

class VehicleShopTest : public MenuScene {
 protected:
  std::string sceneName() const override { return "VehicleSelection"; }
  int sceneIndex() const override { return 1; }

  // A camera at (0, 2, -10) that looks at the active vehicle.
  GameObject& lookingCamera() {
    GameObject& camera = object("Camera");
    camera.transform().setPosition({0, 2, -10});
    camera.addComponent<game::garage::VehicleSelectionLookAt>();
    return camera;
  }
  // A vehicle beside the camera, X metres to its side.
  GameObject& vehicle(const std::string& name, float x, bool active = true) {
    GameObject& v = object(name, active);
    // The camera tests depend on this tag, and on the position: at the camera's own height and
    // depth the view direction is purely +x or -x.
    v.tag = "Player";
    v.transform().setPosition({x, 2, -10});
    return v;
  }

  VehicleSelectionN& shop() {
    auto& s = object("Shop").addComponent<VehicleSelectionN>();
    s.Panel = objects("Panel", 2, false);
    // All five start active, so a test also sees that the shop hides the other four.
    s.Vehicle = objects("Bus", 5);
    s.VehiclePrice = {0, 1000, 2000, 3500, 5000};
    s.buyButton = &object("Buy");
    s.selectButton = &object("Select");
    s.totalCoins = &object("Coins").addComponent<engine::ui::Text>();
    s.price = &object("Price").addComponent<engine::ui::Text>();
    auto& click = object("Click").addComponent<engine::audio::AudioSource>();
    // Keeps the source silent at the start, so that isPlaying() shows a click caused by a button.
    click.playOnAwake = false;
    click.clip = "click";
    // Not zero, so that the test can see the volume being overwritten at the start.
    click.volume = 0.7f;
    s.sound = &click;
    return s;
  }
  std::vector<bool> shown(const std::vector<GameObject*>& list) {
    std::vector<bool> out;
    for (GameObject* o : list) out.push_back(o->activeSelf());
    return out;
  }
  // Compares the whole display at once. Exactly one vehicle may be active, and the buy and select
  // buttons must be opposites.
  bool showing(VehicleSelectionN& s, int i, const char* price, bool buy) {
    std::vector<bool> expect(5, false);
    expect[static_cast<size_t>(i)] = true;
    return VehicleSelectionN::_index == i && shown(s.Vehicle) == expect && s.price->text == price &&
           s.buyButton->activeSelf() == buy && s.selectButton->activeSelf() == !buy;
  }
};

TEST_F(VehicleShopTest, AFreshInstallShowsTheFreeVehicleAndAZeroBalance) {
  // The index is static and may survive from an earlier visit; the shop has to begin at 0
  // regardless.
  VehicleSelectionN::_index = 3;
  auto& s = shop();
  start();
  frames(1);
  EXPECT_TRUE(showing(s, 0, "0", false));
  EXPECT_EQ(store().getInt("Vehicle0"), 1);
  EXPECT_EQ(s.totalCoins->text, "0");
  EXPECT_EQ(s.sound->volume, 0) << "the click follows the missing SoundVolume";
  EXPECT_TRUE(banner(Corner::TL));
}

TEST_F(VehicleShopTest, BrowsingStopsAtBothEndsButStillRefreshesAndClicks) {
  auto& s = shop();
  start();
  frames(1);
  s.Left();
  EXPECT_TRUE(showing(s, 0, "0", false));
  EXPECT_TRUE(s.sound->isPlaying());
  // Six steps from 0 go past the last index, 4, so the final ones must stay there and not wrap.
  for (int i = 0; i < 6; ++i) s.Right();
  EXPECT_TRUE(showing(s, 4, "5000", true));
  s.Left();
  EXPECT_TRUE(showing(s, 3, "3500", true));
}

TEST_F(VehicleShopTest, BuyingWithExactPriceOneShortAndAlreadyOwned) {
  struct Case {
    int cash;
    bool bought;
    int left;
  };
  // A balance equal to the price of 1000 buys and leaves 0, one less is refused, and a negative
  // balance stays as it is. The largest int checks the subtraction: 2147483647 - 1000 =
  // 2147482647.
  for (Case c :
       {Case{1000, true, 0}, Case{999, false, 999}, Case{-50, false, -50}, Case{2147483647, true, 2147482647}}) {
    SCOPED_TRACE(c.cash);
    scene = std::make_unique<Scene>("VehicleSelection", 1);
    // An earlier case may have bought the vehicle, and the store outlives the scene.
    store().setInt("Vehicle1", 0);
    store().setInt("TotalCash", c.cash);
    auto& s = shop();
    start();
    frames(1);
    s.Right();
    s.Buy();
    EXPECT_EQ(store().getInt("TotalCash"), c.left);
    EXPECT_EQ(store().getInt("Vehicle1"), c.bought ? 1 : 0);
    // Panel 0 reports too little money and panel 1 a purchase; Ok() closes either.
    EXPECT_EQ(shown(s.Panel), (std::vector<bool>{!c.bought, c.bought}));
    EXPECT_TRUE(showing(s, 1, c.bought ? "0" : "1000", !c.bought));
    EXPECT_EQ(s.totalCoins->text, std::to_string(c.left));
    s.Ok();
    EXPECT_EQ(shown(s.Panel), (std::vector<bool>{false, false}));
  }
  store().setInt("TotalCash", 5000);
  // The shop of the last case is still in the scene with vehicle 1 on view and owned, so only the
  // cash is new.
  auto& s = *rt->scene()->findComponent<VehicleSelectionN>();
  s.Buy();
  EXPECT_EQ(store().getInt("TotalCash"), 5000) << "buying an owned vehicle changes nothing";
}

TEST_F(VehicleShopTest, SelectStoresTheOwnedVehicleAndGoesOnBackGoesToTheHub) {
  store().setInt("Vehicle2", 1);
  // Differs from the expected 2, so the check fails if SelectVehicle() does not store.
  store().setInt("VehicleNo", 4);
  auto& s = shop();
  start();
  frames(1);
  s.Right();
  s.Right();
  s.SelectVehicle();
  EXPECT_EQ(store().getInt("VehicleNo"), 2);
  EXPECT_TRUE(banner(Corner::TL) && banner(Corner::TR));
  frames(1);
  EXPECT_EQ(lastLoad(), "ModeSelection");
  s.Back();
  frames(1);
  EXPECT_EQ(loadIndices.back(), 0);
}

TEST_F(VehicleShopTest, ContentWithoutAPriceForEveryVehicleIsRefused) {
  // Only validate() is called here, so null entries serve to set the list lengths. One price for
  // two vehicles is refused, and so is a negative price.
  VehicleSelectionN s;
  s.Vehicle = {nullptr, nullptr};
  s.Panel = {nullptr, nullptr};
  s.VehiclePrice = {0};
  EXPECT_NE(s.validate(), "");
  s.VehiclePrice = {0, -5};
  EXPECT_NE(s.validate(), "");
  s.VehiclePrice = {0, 5};
  EXPECT_EQ(s.validate(), "");
}

TEST_F(VehicleShopTest, WrapAroundBrowserStoresEveryStep) {
  auto& b = object("Browser").addComponent<game::garage::vehicleSelection>();
  b.Vehicles = objects("Car", 3, false);
  b.Vehicles[0]->setActive(true);
  b.loading = &object("Loading", false);
  start();
  frames(1);
  // From 0 back to the last of three, 2; the next two steps lead over 0 to 1.
  b.Previous();
  EXPECT_EQ(b.vehicle, 2);
  EXPECT_EQ(store().getInt("VehicleNo"), 2);
  EXPECT_EQ(shown(b.Vehicles), (std::vector<bool>{false, false, true}));
  b.next();
  EXPECT_EQ(store().getInt("VehicleNo"), 0);
  EXPECT_EQ(shown(b.Vehicles), (std::vector<bool>{true, false, false}));
  b.next();
  EXPECT_EQ(b.selectedVehicleNo, 1);
  EXPECT_TRUE(rt->log().contains("Vehicle: 1"));
  b.Select();
  EXPECT_TRUE(b.loading->activeSelf());
  EXPECT_EQ(store().getInt("VehicleNo"), 1);
  frames(1);
  EXPECT_EQ(lastLoad(), "ModeSelection");
  rt->service<engine::input::Input>().keyTap(engine::input::Key::Escape);
  frames(2);
  EXPECT_EQ(loadIndices.back(), 0) << "the back key goes one build index down";
}

TEST_F(VehicleShopTest, TurntableAndLookAtFollowTheActiveVehicle) {
  GameObject& table = object("Table");
  table.addComponent<game::garage::vehicleRotate>();
  GameObject& camera = lookingCamera();
  GameObject& a = vehicle("A", 10);
  GameObject& b = vehicle("B", -10, false);
  start();
  // The turntable test counts frames: these 100 and the one after the switch make 101 turns of 0.1
  // degree.
  frames(100);
  engine::core::Vec3 f = camera.transform().forward();
  EXPECT_NEAR(f.x, 1, 1e-4);
  a.setActive(false);
  b.setActive(true);
  frames(1);
  EXPECT_NEAR(camera.transform().forward().x, -1, 1e-4);
  engine::core::Vec3 tf = table.transform().forward();
  // atan2(x, z) gives the heading about the vertical axis, 0 when the table faces +z.
  EXPECT_NEAR(std::atan2(tf.x, tf.z) * 180 / 3.14159265f, 10.1f, 0.01f) << "0.1 degree a frame for 101 frames";
}

TEST_F(VehicleShopTest, LookAtFollowsAVehicleThatReplacesADestroyedOne) {
  GameObject& camera = lookingCamera();
  GameObject& a = vehicle("A", 10);
  start();
  frames(2);
  a.destroy();
  // Runs one frame with no vehicle at all, which the camera has to get through before the
  // replacement appears.
  frames(1);
  vehicle("B", -10);
  frames(1);
  EXPECT_NEAR(camera.transform().forward().x, -1, 1e-4) << "the same object count, a different vehicle";
}

}  // namespace menu_test
