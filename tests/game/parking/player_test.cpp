/*
 * Calls the bus's trigger and collision handlers directly, then advances the clock and reads what
 * changed: the hit count, the icons, the body's frozen state and the level controller's flags.
 * Each test builds its bus, starts the scene and runs one frame before the first event, because
 * the hit count is filled during that frame. The count and the flags are static and belong to no
 * single bus, so tests that loop over cases rebuild the fixture between them. Completion follows a
 * timed wait, while failure shows as soon as the handler returns.
 */
#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"
#include "game/parking/fail_volume.hpp"
#include "parking_fixture.hpp"

namespace parking_test {

using engine::core::Collision;
using engine::core::Color;

class PlayerTest : public ParkingFixture {
 protected:
  // The volume goes straight to the handler, so its position and shape play no part in the entry.
  void enter(Player& h, const char* tag) { h.onTriggerEnter(tagged(std::string("Volume_") + tag, tag)); }
  void hit(Player& h, GameObject& other) { h.onCollisionEnter(Collision{&other}); }
  // A cone tagged TAG with the hit marker it carries as its first child.
  GameObject& cone(const char* tag) {
    // The marker starts inactive, so finding it active later proves the collision handler switched
    // it on.
    GameObject& c = tagged("Cone", tag);
    (scene ? *scene : *rt->scene()).createObject("HitMarker", &c).setActive(false);
    return c;
  }
  static Color colour(Player& h) { return h.fillarea->getComponent<engine::ui::Image>()->color; }
  // The hit sound: a short silent clip, so a test sees whether it was started.
  engine::audio::AudioSource& hitSound(Player& h) {
    engine::audio::Clip c;
    c.sampleRate = 22050;
    // 22050 samples at 22050 Hz last one second, long enough for the sound to be still playing
    // when a test looks a frame after the hit.
    c.samples.assign(22050, 0.0f);
    engine::audio::clips().add("test.hit", c);
    auto& s = h.gameObject().addComponent<engine::audio::AudioSource>();
    s.clip = "test.hit";
    // Without this the source could start with the scene, and isPlaying() would no longer prove
    // that a hit started it.
    s.playOnAwake = false;
    h.m_MyAudioSource = &s;
    return s;
  }
};

TEST_F(PlayerTest, MarkersInAnyOrderCompleteTwoSecondsAfterTheLast) {
  Player& h = bus();
  start();
  frames(1);
  enter(h, "cubeleft");
  enter(h, "cubedown");
  EXPECT_TRUE(h.parkingimage->activeSelf()) << "the parking picture shows with the cubedown marker";
  enter(h, "cuberight");
  EXPECT_TRUE(reached["right"]->activeSelf());
  EXPECT_FALSE(unreached["right"]->activeSelf());
  EXPECT_TRUE(unreached["up"]->activeSelf());
  EXPECT_FALSE(h.parkingimageslider->activeSelf());
  enter(h, "cubeup");
  for (const char* m : {"up", "down", "right", "left"}) {
    EXPECT_TRUE(reached[m]->activeSelf()) << m;
    EXPECT_FALSE(unreached[m]->activeSelf()) << m;
  }
  EXPECT_TRUE(h.parkingimageslider->activeSelf());
  for (const char* line : {"cubeleft", "cubedown", "cuberight", "cubeup"}) EXPECT_EQ(rt->log().count(line), 1) << line;
  // The two checks bracket the wait: nothing at 1.9 s, complete at 1.9 + 0.2 = 2.1 s.
  seconds(1.9);
  EXPECT_FALSE(uiButtonsParking::completFlag) << "the bus stands 2 s in the bay first";
  seconds(0.2);
  EXPECT_TRUE(uiButtonsParking::completFlag);
  EXPECT_EQ(rt->log().count("completelevelpark"), 1);
  // Any later entry, whatever its tag, starts another wait.
  uiButtonsParking::completFlag = false;
  // The flag was just cleared by hand, so a true value at the end can only come from the wait this
  // entry starts.
  enter(h, "Untagged");
  seconds(2.1);
  EXPECT_EQ(rt->log().count("completelevelpark"), 2);
  EXPECT_TRUE(uiButtonsParking::completFlag);
}

TEST_F(PlayerTest, AMarkerReachedTwiceAndAnIconOutsideTheSceneDoNotComplete) {
  Player& h = bus();
  GameObject& hiddenHud = object("HiddenHud", false);
  // The icon's own switch still turns on under this parent, but it does not count as shown in the
  // scene, and the completion check depends on the latter.
  h.cubeupicon->transform().setParent(&hiddenHud.transform());
  start();
  frames(1);
  // All four markers are entered, cubeup twice, so only the hidden parent holds completion back.
  for (const char* m : {"cubeup", "cubeup", "cubedown", "cuberight", "cubeleft"}) enter(h, m);
  EXPECT_TRUE(h.cubeupicon->activeSelf());
  EXPECT_FALSE(h.parkingimageslider->activeSelf()) << "an icon under an inactive parent is not active in the scene";
  seconds(2.5);
  EXPECT_FALSE(uiButtonsParking::completFlag);
}

TEST_F(PlayerTest, HitsTurnTheMeterAndTheThirdFreezesAndFails) {
  Player& h = bus();
  auto& sound = hitSound(h);
  GameObject& c = cone("obstacle");
  start();
  frames(1);
  EXPECT_EQ(Player::Cont, 3);
  hit(h, c);
  frames(1);
  EXPECT_TRUE(c.children().front()->activeSelf()) << "a hit cone shows its hit marker";
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_FLOAT_EQ(h.HealthBarslider->value(), 2);
  EXPECT_EQ(colour(h), (Color{1, 235.0f / 255, 4.0f / 255, 1}));
  // A volume takes a hit off under the tag "obstacles", while the solid cone above does so under
  // "obstacle".
  enter(h, "obstacles");
  frames(1);
  EXPECT_FLOAT_EQ(h.HealthBarslider->value(), 1);
  EXPECT_EQ(colour(h), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(uiButtonsParking::failFlag);
  EXPECT_FALSE(kinematic(h.gameObject()));
  hit(h, tagged("Wall", "damage"));
  EXPECT_TRUE(uiButtonsParking::failFlag) << "the third hit fails the level";
  EXPECT_TRUE(kinematic(h.gameObject()));
  frames(1);
  hit(h, tagged("Wall2", "damage"));
  frames(1);
  // Four hits from 3 give -1: the count is not clamped at zero, though the slider stays at 1 from
  // the second hit on.
  EXPECT_EQ(Player::Cont, -1);
  EXPECT_FLOAT_EQ(h.HealthBarslider->value(), 1) << "a fourth hit changes nothing to see";
  EXPECT_EQ(colour(h), (Color{1, 0, 0, 1}));
}

TEST_F(PlayerTest, TrafficCountsAHitWithoutSoundOrMarkerAndOtherTagsCountNone) {
  Player& h = bus();
  auto& sound = hitSound(h);
  GameObject& car = cone("TrafficCar");
  start();
  frames(1);
  hit(h, car);
  EXPECT_EQ(Player::Cont, 2);
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_FALSE(car.children().front()->activeSelf());
  hit(h, cone("Untagged"));
  // "damage" counts as a hit when it is struck as a solid object, as in the test above, but not
  // when it is entered as a volume.
  enter(h, "damage");
  EXPECT_EQ(Player::Cont, 2) << "an untagged object and a damage volume count no hit";
}

TEST_F(PlayerTest, FailVolumeFailsAtOnceWithAFullMeter) {
  Player& h = bus();
  start();
  frames(1);
  enter(h, "Fail");
  EXPECT_TRUE(uiButtonsParking::failFlag);
  EXPECT_TRUE(kinematic(h.gameObject()));
  // The volume fails the level without touching the hit count, so a full meter does not mean the
  // level is still running.
  EXPECT_EQ(Player::Cont, 3);
}

TEST_F(PlayerTest, TheFirstFailureGivesTheReason) {
  for (bool hitsFirst : {false, true}) {
    // Rebuilding by hand gives the second case a new scene; on the first pass it replaces the one
    // the test framework has just set up.
    TearDown();
    SetUp();
    Player& h = bus();
    start();
    frames(1);
    if (hitsFirst)
      for (int i = 0; i < 3; ++i) hit(h, tagged("Car", "TrafficCar"));
    GameObject& edge = tagged("West", "Fail");
    edge.addComponent<game::parking::FailVolume>().reason = "Off the lot";
    h.onTriggerEnter(edge);
    EXPECT_TRUE(uiButtonsParking::failFlag);
    // The later failure must not overwrite the text: with three car hits first, entering the edge
    // volume leaves "Three hits" in place.
    EXPECT_EQ(uiButtonsParking::failReason, hitsFirst ? "Three hits" : "Off the lot");
  }
}

TEST_F(PlayerTest, ParkVolumeFreezesAndRaisesTheOpenedLevelsOneStep) {
  struct Case {
    int opened, current, stored;
  };
  // Parking in level 3 with 3 opened stores 4, and replaying level 3 with 5 opened keeps 5. Opened
  // 0 with current 6 stores 1, not 7, so the opened number moves by one and never jumps to the
  // current level.
  for (Case c : {Case{3, 3, 4}, Case{5, 3, 5}, Case{0, 0, 1}, Case{0, 6, 1}}) {
    TearDown();
    SetUp();
    store().setInt("LevelOpensP", c.opened);
    store().setInt("CurrentLevelsP", c.current);
    Player& h = bus();
    start();
    frames(1);
    enter(h, "park");
    EXPECT_TRUE(kinematic(h.gameObject()));
    EXPECT_EQ(store().getInt("LevelOpensP"), c.stored) << c.opened << " " << c.current;
    EXPECT_FALSE(uiButtonsParking::completFlag) << "the park volume alone completes nothing";
  }
}

TEST_F(PlayerTest, FrozenInTheBayTheLevelCompletesOnlyOnceTheLastMarkersAreReached) {
  Player& h = bus();
  start();
  frames(1);
  enter(h, "cubedown");
  enter(h, "park");
  // Longer than the 2 s wait, so one marker plus the park volume is shown to start no completion.
  seconds(2.5);
  EXPECT_FALSE(uiButtonsParking::completFlag);
  for (const char* m : {"cubeleft", "cuberight", "cubeup"}) enter(h, m);
  seconds(2.1);
  EXPECT_TRUE(uiButtonsParking::completFlag);
  EXPECT_TRUE(kinematic(h.gameObject()));
}

TEST_F(PlayerTest, TheMeterStartsFullOnEachLevelsFirstFrame) {
  // A leftover from an earlier level: the count is static, so a new bus would inherit it if the
  // first frame did not refill it.
  Player::Cont = -2;
  Player& h = bus();
  start();
  frames(1);
  EXPECT_EQ(Player::Cont, 3);
  EXPECT_FLOAT_EQ(h.HealthBarslider->value(), 3);
}

}  // namespace parking_test
