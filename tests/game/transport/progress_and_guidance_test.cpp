/*
 * Checks the boarding bar, the pick-up zone and its panel, the map markers and the damage meter,
 * each with just the objects it needs. The bar is built inactive and does its work after a test
 * activates it, counting frames from then on. The zone and panel are driven by calling their
 * handlers directly, while the markers and the meter are read after frames have run.
 */
#include "game/transport/guidance.hpp"
#include "game/transport/progress_bar.hpp"
#include "game/transport/stop_helpers.hpp"
#include "transport_fixture.hpp"

namespace transport_test {

using game::transport::loadingProps;

class ProgressTest : public TransportFixture {
 protected:
  // Builds the bar inactive so that the test chooses, after start(), the frame on which it begins.
  // The filler image sits on a child and begins at startFill.
  loadingProps& bar(float startFill) {
    GameObject& props = object("Boarding", false);
    GameObject& fill = object("Fill", true, &props);
    auto& image = fill.addComponent<engine::ui::Image>();
    image.setFillAmount(startFill);
    auto& b = props.addComponent<loadingProps>();
    b.filler = &image;
    return b;
  }
};

TEST_F(ProgressTest, FillsInTwentyFramesAndReleasesThePlayer) {
  auto& h = vehicle<game::transport::triger>();
  auto& b = bar(0);
  start();
  // The body is frozen by hand, as a stop would leave it, so that its release at the end of the
  // bar can be seen.
  h.gameObject().getComponent<engine::physics::RigidBody>()->setKinematic(true);
  b.gameObject().setActive(true);
  frames(20);
  // Twenty float steps of 0.05 need not add up to exactly 1, hence the slightly lower bound. The
  // bar is still shown on the frame that fills it and closes on the next one.
  EXPECT_GE(b.filler->fillAmount(), 0.999f);
  EXPECT_TRUE(b.gameObject().activeSelf());
  frames(1);
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(b.filler->fillAmount(), 0);
  EXPECT_FALSE(b.filler->enabled());
  EXPECT_FALSE(kinematic(h.gameObject()));
}

TEST_F(ProgressTest, HalfFullBarTakesTenFramesAndCountsFramesWhilePaused) {
  // At 0.05 a frame, the missing half takes 0.5 / 0.05 = 10 frames. No vehicle exists here, so the
  // bar also has to finish without one to release.
  auto& b = bar(0.5f);
  start();
  // With time stopped, a bar that counted scaled seconds would never fill.
  rt->time().setTimeScale(0);
  b.gameObject().setActive(true);
  frames(10);
  EXPECT_TRUE(b.gameObject().activeSelf());
  frames(1);
  EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(ProgressTest, ActivatingAgainRunsTheBarFromEmpty) {
  auto& b = bar(0);
  start();
  b.gameObject().setActive(true);
  frames(21);
  ASSERT_FALSE(b.gameObject().activeSelf());
  b.gameObject().setActive(true);
  // Closing switched the filler off and emptied it, so activation has to switch it on again. Five
  // frames then give 5 * 0.05 = 0.25.
  EXPECT_TRUE(b.filler->enabled());
  frames(5);
  EXPECT_NEAR(b.filler->fillAmount(), 0.25f, 1e-4);
}

TEST_F(ProgressTest, PickTriggerSwapsOnlyForThePlayer) {
  GameObject& zone = object("Zone");
  auto& t = zone.addComponent<game::transport::pickTrigger>();
  GameObject& shown = object("Panel", false);
  t.parkObj = {&shown};
  GameObject& car = tagged("Car", "TrafficCar");
  GameObject& bus = tagged("Bus", "Player");
  start();
  // The traffic car goes first because the player's entry hides the zone.
  t.onTriggerEnter(car);
  EXPECT_TRUE(zone.activeSelf());
  t.onTriggerEnter(bus);
  EXPECT_FALSE(zone.activeSelf());
  EXPECT_TRUE(shown.activeSelf());
}

TEST_F(ProgressTest, PickPanelHandsTheControlsBack) {
  GameObject& panel = object("Panel");
  auto& p = panel.addComponent<game::transport::PICK>();
  p.rigcanvs = &object("Controls", false);
  start();
  // Time is stopped beforehand so that the return to 1 is the work of crossbtn().
  rt->time().setTimeScale(0);
  p.crossbtn();
  EXPECT_EQ(rt->time().timeScale(), 1);
  EXPECT_TRUE(p.rigcanvs->activeSelf());
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(ProgressTest, MarkersFollowAtTheirHeightAndHealthBarReadsTrigerOnly) {
  GameObject& bus = tagged("Bus", "Player");
  bus.transform().setPosition({10, 0.5f, -4});
  GameObject& marker = object("Marker");
  marker.addComponent<game::transport::TractorPoint>();
  GameObject& meter = object("Meter");
  auto& hb = meter.addComponent<game::transport::HealthBar>();
  hb.HealthBarslider = &meter.addComponent<engine::ui::Slider>();
  hb.HealthBarslider->maxValue = 3;
  start();
  frames(2);
  EXPECT_FLOAT_EQ(marker.transform().position().x, 10);
  EXPECT_FLOAT_EQ(marker.transform().position().y, 299.7f);
  EXPECT_FLOAT_EQ(marker.transform().position().z, -4);
  // The bus rises from 0.5 to 20, yet the marker keeps its height and takes over just x and z.
  bus.transform().setPosition({12, 20, -4});
  frames(1);
  EXPECT_FLOAT_EQ(marker.transform().position().y, 299.7f);
  EXPECT_FLOAT_EQ(marker.transform().position().x, 12);
  // The two counters get different values so that the slider shows which one it reads.
  game::transport::triger1::Cont = 1;
  game::transport::triger::Cont = 2;
  frames(1);
  EXPECT_FLOAT_EQ(hb.HealthBarslider->value(), 2);
}

}  // namespace transport_test
