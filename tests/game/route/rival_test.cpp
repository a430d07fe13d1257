/*
 * Exercises the two rival drivers, AI_Script and AI_Script_2, mostly by calling their trigger
 * handlers directly and then reading the PathFollower they pause, resume or speed up. Pausing and
 * finishing also show in static flags, and zones tagged "ai" consult the static barrier flag.
 * Speed points, the rival's own arrival component and a checkpoint that reacts to paused followers
 * are covered too.
 */
#include "game/garage/online_player_selection.hpp"
#include "game/route/props.hpp"
#include "game/route/rival_point.hpp"
#include "route_scene.hpp"

namespace route_test {

using engine::services::PathFollower;
using game::route::AI_Script;
using game::route::AI_Script_2;
using game::route::AIBus;
using game::route::RotateCheckpoint_2;
using game::route::topDownBarriar;

class RivalTest : public RouteScene {
 protected:
  // The object must carry a PathFollower, as those built by rival() do, because the pointer is
  // dereferenced unchecked.
  PathFollower& follower(engine::core::Component& c) { return *c.getComponent<PathFollower>(); }
};

TEST_F(RivalTest, TheRivalWaitsInABarrierZoneWhileTheBarrierIsDown) {
  auto& ai = rival<AI_Script>();
  GameObject& zone = volume("ai");
  start();
  frames(1);
  // No barrier component is in the scene, so the flag keeps whatever value the test gives it.
  topDownBarriar::isTop = true;
  ai.onTriggerStay(zone);
  EXPECT_FALSE(follower(ai).paused()) << "an open barrier lets it through";
  topDownBarriar::isTop = false;
  ai.onTriggerStay(zone);
  EXPECT_TRUE(follower(ai).paused());
  EXPECT_TRUE(AI_Script::isPauseAi);
  topDownBarriar::isTop = true;
  ai.onTriggerStay(zone);
  EXPECT_FALSE(follower(ai).paused());
  EXPECT_FALSE(AI_Script::isPauseAi);
}

TEST_F(RivalTest, AStopResumesAfterTwoSecondsEvenAtADownBarrier) {
  auto& ai = rival<AI_Script>();
  GameObject& zone = volume("ai");
  start();
  frames(1);
  // The barrier flag is still down here, so the zone pauses the follower first. The stop then adds
  // its own timed resume, which goes off after two seconds without looking at the barrier.
  ai.onTriggerStay(zone);
  ai.firstHalfComplete_2();
  seconds(2.05);
  EXPECT_FALSE(follower(ai).paused()) << "the stop's own resume";
  ai.onTriggerStay(zone);
  EXPECT_TRUE(follower(ai).paused()) << "the zone holds it again on its next step inside";
}

TEST_F(RivalTest, FirstHalfCompleteStopsAfterSixTenthsForTwoSeconds) {
  auto& ai = rival<AI_Script_2>();
  start();
  frames(1);
  ai.firstHalfComplete();
  // The stop begins 0.6 seconds after the call and ends at 2.6. The checks fall near 0.55, 0.65,
  // 2.55 and 2.65 seconds.
  seconds(0.55);
  EXPECT_FALSE(follower(ai).paused());
  seconds(0.1);
  EXPECT_TRUE(follower(ai).paused());
  // A pause by AI_Script_2 is reported in AI_Script's flag, so code that reads the flag cannot
  // tell which driver stopped.
  EXPECT_TRUE(AI_Script::isPauseAi) << "whichever follower pauses";
  EXPECT_FALSE(AI_Script_2::isPauseAi);
  seconds(1.9);
  EXPECT_TRUE(follower(ai).paused());
  seconds(0.1);
  EXPECT_FALSE(follower(ai).paused());
}

TEST_F(RivalTest, SpeedPointsSetTheFollowersSpeed) {
  auto& ai = rival<AI_Script>();
  GameObject& point = object("SpeedPoint");
  auto& p = point.addComponent<game::route::RivalPoint>();
  start();
  frames(1);
  for (int speed : {2, 4, 6, 8}) {
    engine::core::Binding b;
    // The binding finds its component and operation by name, so these strings have to match the
    // registered ones.
    b.target = &ai.gameObject();
    b.type = "AI_Script";
    b.operation = "Speed_Upto_" + std::to_string(speed);
    p.onRivalEnter = {b};
    p.onTriggerEnter(object("Car"));
    // The follower starts at 5 and later holds the previous point's speed, so it differs from the
    // new speed until the rival itself enters.
    EXPECT_NE(follower(ai).speed, static_cast<float>(speed)) << "only the rival sets it off";
    p.onTriggerEnter(ai.gameObject());
    EXPECT_EQ(follower(ai).speed, static_cast<float>(speed));
  }
}

TEST_F(RivalTest, TheFinishMarkerStopsItForGoodAndObstaclesAreOnlyLogged) {
  auto& ai = rival<AI_Script>();
  auto& ai2 = rival<AI_Script_2>();
  start();
  frames(1);
  ai.onTriggerStay(volume("obstacle"));
  // A second call gives a second log line: contact is reported on every call, not once per
  // obstacle.
  ai.onTriggerStay(volume("obstacle"));
  EXPECT_EQ(rt->log().count("AI is hitted"), 2);
  EXPECT_FALSE(follower(ai).paused());
  ai2.onTriggerStay(volume("complete2"));
  EXPECT_TRUE(AI_Script_2::isAiComplete);
  EXPECT_FALSE(AI_Script::isAiComplete) << "each driver has its own flag";
  EXPECT_TRUE(follower(ai2).paused());
  EXPECT_EQ(rt->log().count("AI is completed"), 1);
}

TEST_F(RivalTest, TheNameLabelShowsThePickedOpponent) {
  for (std::string name : {"Maya", ""}) {
    TearDown();
    SetUp();
    game::garage::OnlinePlayerSelection::AiPlayerName = name;
    auto& ai = rival<AI_Script>();
    ai.aiPlayer = &object("Label").addComponent<engine::ui::Text>();
    // The placeholder shows that an empty name is written as well, leaving the label blank.
    ai.aiPlayer->text = "placeholder";
    start();
    frames(1);
    EXPECT_EQ(ai.aiPlayer->text, name);
  }
}

TEST_F(RivalTest, TheRivalAtTheStationMarksTheRaceAndFreezes) {
  GameObject& r = object("Rival");
  r.addComponent<engine::physics::RigidBody>().setUseGravity(false);
  auto& aiBus = r.addComponent<AIBus>();
  aiBus.BusAI = &r;
  // Set beforehand so the check after start can see it cleared; otherwise a finish from an earlier
  // race would carry over.
  AIBus::AIReached = true;
  start();
  frames(1);
  EXPECT_FALSE(AIBus::AIReached) << "cleared when the rival starts";
  aiBus.onTriggerEnter(volume("ai"));
  EXPECT_FALSE(AIBus::AIReached);
  aiBus.onTriggerEnter(volume("complete"));
  EXPECT_TRUE(AIBus::AIReached);
  EXPECT_TRUE(kinematic(r));
}

TEST_F(RivalTest, TheCheckpointStandsWhileAFollowerIsPaused) {
  auto& ai = rival<AI_Script>();
  GameObject& ring = object("Checkpoint");
  ring.addComponent<RotateCheckpoint_2>();
  start();
  frames(1);
  auto yaw = [&] { return ring.transform().forward(); };
  Vec3 before = yaw();
  seconds(0.5);
  EXPECT_GT(distance(yaw(), before), 0.01f);
  // A pause of 0 has no end of its own: the follower stays stopped until resume() is called.
  // Meanwhile the ring's rotateSpeed drops to 0, and it returns to 8 afterwards.
  follower(ai).pause(0);
  before = yaw();
  seconds(0.5);
  EXPECT_LT(distance(yaw(), before), 1e-5f);
  EXPECT_EQ(ring.getComponent<RotateCheckpoint_2>()->rotateSpeed, 0);
  follower(ai).resume();
  seconds(0.1);
  EXPECT_EQ(ring.getComponent<RotateCheckpoint_2>()->rotateSpeed, 8);
  EXPECT_GT(distance(yaw(), before), 0.01f);
}

}  // namespace route_test
