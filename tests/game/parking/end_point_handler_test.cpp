/*
 * Calls the handler's trigger and collision methods directly and reads the result from the static
 * flags of the transport level. An object tagged "endpoint" completes the level and pays, one
 * tagged "damag" fails it.
 */
#include "game/parking/end_point_handler.hpp"

#include "engine/core/component.hpp"
#include "game/transport/level_controller.hpp"
#include "parking_fixture.hpp"

namespace parking_test {

using game::transport::uiButtons;

TEST_F(ParkingFixture, EndPointPaysOnceAndRaisesTheTransportFlags) {
  game::menus::LevelSelection::LevelNo = 6;
  store().setInt("TotalCash", 10);
  GameObject& bus = object("Bus");
  auto& h = bus.addComponent<game::parking::player>();
  GameObject& end = tagged("Depot", "endpoint");
  start();
  frames(1);
  h.onTriggerEnter(end);
  EXPECT_TRUE(uiButtons::completFlag);
  EXPECT_FALSE(end.activeSelf()) << "the end point goes, so it cannot be entered again";
  EXPECT_EQ(store().getInt("CurrentLevels"), 6);
  // The reward is 200 on top of the 10 already stored.
  EXPECT_EQ(store().getInt("TotalCash"), 210);
  EXPECT_EQ(rt->log().count("entered"), 1);
  EXPECT_FALSE(uiButtons::failFlag);
}

TEST_F(ParkingFixture, DamagFailsAsAVolumeOrASolidObject) {
  GameObject& bus = object("Bus");
  auto& h = bus.addComponent<game::parking::player>();
  start();
  frames(1);
  // Neither "damage" as a solid object nor "Fail" as a volume may raise the flag.
  h.onCollisionEnter(engine::core::Collision{&tagged("Wall", "damage")});
  h.onTriggerEnter(tagged("Puddle", "Fail"));
  EXPECT_FALSE(uiButtons::failFlag) << "only \"damag\" counts for this handler";
  h.onCollisionEnter(engine::core::Collision{&tagged("Rock", "damag")});
  EXPECT_TRUE(uiButtons::failFlag);
  // The flag is static and stays raised, so it is lowered by hand before the trigger route is
  // tried.
  uiButtons::failFlag = false;
  h.onTriggerEnter(tagged("Slide", "damag"));
  EXPECT_TRUE(uiButtons::failFlag);
  EXPECT_FALSE(uiButtons::completFlag);
}

}  // namespace parking_test
