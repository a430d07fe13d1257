/*
 * Drives the bus's station component through arrivals at a tagged volume and checks the fireworks,
 * the progress bar and the panels the manager then shows. An entry is judged by the angle between
 * bus and station, then runs a timed sequence that ends by setting the static completelvl, which
 * the manager acts on in later frames. Static state also decides the outcome: a rival that has
 * already arrived turns the entry into a loss, and the level number picks the unlock key. The last
 * test covers the station door, which works apart from all this.
 */
#include "engine/animation/animator.hpp"
#include "game/route/main_menu.hpp"
#include "route_scene.hpp"

namespace route_test {

using game::route::AIBus;
using game::route::MainMenu;
using game::route::StationDoor;

class StationTest : public RouteScene {
 protected:
  // The manager and a bus facing +Z, ready to arrive at a station facing YAW.
  GameObject& arrange(float yaw) {
    // The manager, bus and station all exist before start(), and one frame has run by the time a
    // test sends its first event.
    g = &manager();
    GameObject& b = bus();
    station = &volume("complete", yaw);
    start();
    frames(1);
    return b;
  }
  GamePlay* g = nullptr;
  GameObject* station = nullptr;
};

TEST_F(StationTest, OnlyABusFacingTheStationWithinEightDegreesArrives) {
  struct Case {
    float yaw;
    bool arrives;
  };
  // 172 degrees is only 8 away from facing backwards and is still refused, so the check compares
  // directions and not just the line the bus stands on.
  for (Case c : {Case{0, true}, Case{8, true}, Case{-8, true}, Case{9, false}, Case{180, false}, Case{172, false}}) {
    TearDown();
    SetUp();
    GameObject& b = arrange(c.yaw);
    PlayerScript& ps = stationOf(b);
    ps.onTriggerEnter(*station);
    EXPECT_FALSE(ps.controllerBtns->activeSelf()) << c.yaw << ": the controls go either way";
    EXPECT_EQ(PlayerScript::isTrigger, c.arrives) << c.yaw;
    EXPECT_EQ(ps.fireWorks_1->activeSelf(), c.arrives) << c.yaw;
    // Well past the whole arrival sequence, so in the refused cases the panels are shown to stay
    // shut and not merely to be late.
    seconds(7);
    EXPECT_EQ(PlayerScript::completelvl, c.arrives) << c.yaw;
    EXPECT_EQ(g->levelCompletePanel->activeSelf(), c.arrives) << c.yaw;
    EXPECT_FALSE(g->levelFailPanel->activeSelf()) << c.yaw << ": a misaligned arrival fails nothing";
  }
}

TEST_F(StationTest, TheArrivalFiresThreeFireworksThenCompletesAfterThreeAndAHalfSeconds) {
  GameObject& b = arrange(0);
  PlayerScript& ps = stationOf(b);
  ps.onTriggerEnter(*station);
  EXPECT_FALSE(ps.mainSound1->activeSelf());
  EXPECT_TRUE(ps.FireWorksSound->activeSelf());
  EXPECT_TRUE(ps.complete_Anim->activeSelf());
  EXPECT_FALSE(ps.fireWorks_2->activeSelf());
  // The fireworks follow about 0.2 s apart: the second is lit at 0.21 s and the third at 0.41 s.
  seconds(0.21);
  EXPECT_TRUE(ps.fireWorks_2->activeSelf());
  EXPECT_FALSE(ps.fireWorks_3->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(ps.fireWorks_3->activeSelf());
  EXPECT_TRUE(station->activeSelf());
  seconds(3);
  EXPECT_FALSE(station->activeSelf()) << "one arrival per station";
  EXPECT_FALSE(ps.complete_Anim->activeSelf());
  EXPECT_TRUE(g->loadingAdsPanel->activeSelf());
}

// The fireworks outlast the station: it is gone before the arrival switches it off.
TEST_F(StationTest, AStationDestroyedDuringTheFireworksIsLeftAloneAndTheLevelStillCompletes) {
  GameObject& b = arrange(0);
  PlayerScript& ps = stationOf(b);
  ps.onTriggerEnter(*station);
  // Between the second and third fireworks, so the sequence still has steps to run when the
  // station disappears.
  seconds(0.3);
  station->destroy();
  // The fixture's pointer would otherwise refer to a destroyed object.
  station = nullptr;
  seconds(3.3);
  EXPECT_TRUE(PlayerScript::completelvl);
  EXPECT_FALSE(ps.complete_Anim->activeSelf());
  EXPECT_TRUE(g->loadingAdsPanel->activeSelf());
}

TEST_F(StationTest, DrivingOutDuringTheSequenceEmptiesTheBarButStillCompletes) {
  GameObject& b = arrange(0);
  PlayerScript& ps = stationOf(b);
  ps.onTriggerEnter(*station);
  seconds(1);
  EXPECT_GT(fill(), 0.25f);
  ps.onTriggerExit(*station);
  frames(1);
  // Leaving resets only the bar; the sequence already running is not cancelled and completes on
  // its own clock.
  EXPECT_EQ(fill(), 0);
  seconds(2.5);
  EXPECT_TRUE(PlayerScript::completelvl);
  EXPECT_TRUE(g->loadingAdsPanel->activeSelf());
}

TEST_F(StationTest, ArrivingAfterTheRivalLosesTheRaceAtOnce) {
  GameObject& b = arrange(0);
  // Set before the entry, since the handler looks at it first: even a perfectly aligned bus then
  // gets neither fireworks nor isTrigger.
  AIBus::AIReached = true;
  PlayerScript& ps = stationOf(b);
  ps.onTriggerEnter(*station);
  EXPECT_TRUE(g->loadingAdsPanel->activeSelf());
  EXPECT_FALSE(PlayerScript::isTrigger);
  EXPECT_FALSE(ps.fireWorks_1->activeSelf());
  seconds(4);
  EXPECT_TRUE(g->levelFailPanel->activeSelf());
  EXPECT_FALSE(PlayerScript::completelvl);
}

TEST_F(StationTest, OtherVolumesAreNotTheStation) {
  GameObject& b = arrange(0);
  PlayerScript& ps = stationOf(b);
  // The tag must match in full; sharing the beginning "complete" is not enough. The controls stay
  // on here, unlike at a misaligned arrival.
  ps.onTriggerEnter(volume("complete2"));
  EXPECT_TRUE(ps.controllerBtns->activeSelf());
  EXPECT_FALSE(PlayerScript::isTrigger);
}

TEST_F(StationTest, AWonLevelWritesTheNextLevelsUnlockKeyEveryFrameUpToIndexThirteen) {
  for (int level : {0, 9, 13, 14, 15}) {
    TearDown();
    SetUp();
    MainMenu::LevelNo = level;
    arrange(0);
    // Setting the flag by hand reaches the unlock step without playing an arrival.
    PlayerScript::completelvl = true;
    frames(1);
    std::string key = "l";
    key += std::to_string(level + 1);
    // Level 0 writes "l1" and level 13 writes "l14", the last key; level 14 would need "l15",
    // which is not written.
    if (level <= 13) {
      EXPECT_EQ(store().getInt(key), 1) << level;
      // A different value shows the repeated write: the next frame puts 1 back over the 5.
      store().setInt(key, 5);
      frames(1);
      EXPECT_EQ(store().getInt(key), 1) << "written again every frame";
    } else {
      EXPECT_FALSE(store().hasKey(key)) << level;
    }
  }
}

TEST_F(StationTest, TheDoorOpensForEachBusAndClosesWhenOneLeaves) {
  GameObject& zone = object("DoorZone");
  auto& door = zone.addComponent<StationDoor>();
  door.door = &object("Door").addComponent<engine::animation::Animator>();
  door.door->parameters = {"Open"};
  GameObject& first = object("First");
  GameObject& second = object("Second");
  GameObject& car = object("Car");
  first.tag = second.tag = "Player";
  start();
  frames(1);
  door.onTriggerEnter(car);
  EXPECT_FALSE(door.door->getBool("Open"));
  door.onTriggerEnter(first);
  door.onTriggerEnter(second);
  EXPECT_TRUE(door.door->getBool("Open"));
  // The door keeps no tally of who is inside, so any exit by a Player closes it, whoever remains.
  door.onTriggerExit(second);
  EXPECT_FALSE(door.door->getBool("Open")) << "closes while the first is still inside";
}

}  // namespace route_test
