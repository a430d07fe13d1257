// Behaviour both level controllers share, run against each one's fixture. FIXTURE
// names its controller type (Controller), builds one (controller()) and says how long
// the notice stands before a result panel (kResultDelay).
#pragma once

#include <gtest/gtest.h>

#include "game/vehicle/driving_controls.hpp"

namespace test_support {

template <class Fixture>
class SharedControllerTest : public Fixture {};

TYPED_TEST_SUITE_P(SharedControllerTest);

TYPED_TEST_P(SharedControllerTest, BothFlagsInOneFrameCompleteFirstThenFailNextFrame) {
  auto& ui = this->controller();
  this->start();
  this->frames(1);
  TypeParam::Controller::completFlag = true;
  TypeParam::Controller::failFlag = true;
  this->frames(1);
  EXPECT_FALSE(ui.comflachecked);
  EXPECT_TRUE(ui.failflagchecked) << "failure waits for the next frame";
  EXPECT_FALSE(this->rt->log().contains("failvalueTrue"));
  this->frames(1);
  EXPECT_FALSE(ui.failflagchecked);
  EXPECT_EQ(this->rt->log().count("failvalueTrue"), 1);
  this->seconds(TypeParam::kResultDelay + 0.1);
  EXPECT_TRUE(ui.compDia->activeSelf());
  EXPECT_TRUE(ui.failedDia->activeSelf()) << "both panels end up open";
  this->frames(5);
  EXPECT_EQ(this->rt->log().count("failvalueTrue"), 1);
}

TYPED_TEST_P(SharedControllerTest, ControlStyleAndHornButtons) {
  auto& ui = this->controller();
  this->start();
  this->frames(1);
  ui.btns();
  EXPECT_TRUE(ui.streeng->activeSelf());
  EXPECT_FALSE(ui.buttons->activeSelf());
  EXPECT_FALSE(ui.tilt->activeSelf());
  ui.strng();
  EXPECT_TRUE(ui.buttons->activeSelf());
  EXPECT_FALSE(ui.streeng->activeSelf());
  EXPECT_FALSE(ui.tilt->activeSelf());
  ui.beepUp();
  EXPECT_TRUE(ui.audioSour->activeSelf());
  ui.beepDown();
  EXPECT_FALSE(ui.audioSour->activeSelf());
}

// Completion and failure alike: the driving controls, pause and the style switch go as
// the sequence starts and stay away while its panel shows.
TYPED_TEST_P(SharedControllerTest, AResultTakesThePlayControlsAway) {
  for (bool completed : {true, false}) {
    this->TearDown();
    this->SetUp();
    auto& ui = this->controller();
    auto& controls = this->object("DrivingControls");
    controls.template addComponent<game::vehicle::DrivingControls>();
    ui.pauseButton = &this->object("PauseButton");
    ui.controlStyles = &this->object("ControlStyles");
    this->start();
    this->frames(1);
    EXPECT_TRUE(controls.activeSelf());
    (completed ? TypeParam::Controller::completFlag : TypeParam::Controller::failFlag) = true;
    this->frames(1);
    for (auto* o : {&controls, ui.pauseButton, ui.controlStyles})
      EXPECT_FALSE(o->activeSelf()) << o->name << (completed ? " on completion" : " on failure");
    this->seconds(TypeParam::kResultDelay + 0.1);
    EXPECT_TRUE((completed ? ui.compDia : ui.failedDia)->activeSelf());
    EXPECT_FALSE(controls.activeSelf());
  }
}

REGISTER_TYPED_TEST_SUITE_P(SharedControllerTest, BothFlagsInOneFrameCompleteFirstThenFailNextFrame,
                            ControlStyleAndHornButtons, AResultTakesThePlayControlsAway);

}  // namespace test_support
