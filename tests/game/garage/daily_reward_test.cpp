/*
 * Runs the daily reward panel against a clock that the tests set by hand. The panel sits inside a
 * closed parent, so open() is what makes it compare the saved date with the clock, count the day
 * and show one claim button. Claiming pays into "TotalCash", clears the flags and saves a date 24
 * hours ahead, and the countdown then runs towards that date. "Rewardscore" carries the day
 * number, and "once" keeps a due reward from being counted twice.
 */
#include "engine/services/local_clock.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/timer_24hrs.hpp"
#include "support/menu_scene.hpp"

namespace menu_test {

using engine::services::Culture;
using engine::services::DateTime;
using engine::services::TimeSpan;
using game::garage::Timer24hrs;

class DailyRewardTest : public MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    clock().setCulture(Culture::EnUS);
    // Every test starts at 10:00:00 on 10 March 2026, and the expected dates and countdowns are
    // worked out from that moment.
    at(2026, 3, 10, 10, 0, 0);
  }
  engine::services::LocalClock& clock() { return rt->service<engine::services::LocalClock>(); }
  // The result of make() is dereferenced unchecked, so pass only dates that exist.
  void at(int y, int mo, int d, int h, int mi, int s) { clock().set(*DateTime::make(y, mo, d, h, mi, s)); }

  // The gifts panel, closed, holding the reward panel.
  Timer24hrs& panel() {
    // The parent starts inactive, so the panel does not wake with the scene but waits for open().
    gifts = &object("Gifts", false);
    auto& t = object("Reward", true, gifts).addComponent<Timer24hrs>();
    t.txt_timer = &object("Status").addComponent<engine::ui::Text>();
    t.txt_timer1 = &object("Countdown").addComponent<engine::ui::Text>();
    t.highscoretext = &object("Balance").addComponent<engine::ui::Text>();
    t.ClaimButton = objects("Day", 7, false);
    return t;
  }
  // Gives the day from 1 to 7 whose button shows, 0 for none and -1 for several. With buttons 2
  // and 5 active, day becomes 2 and then -1, and further active buttons leave it at -1.
  int shownDay(Timer24hrs& t) {
    int day = 0;
    for (size_t i = 0; i < t.ClaimButton.size(); ++i)
      if (t.ClaimButton[i]->activeSelf()) day = day ? -1 : static_cast<int>(i) + 1;
    return day;
  }
  void open() {
    gifts->setActive(true);
    // The frame lets the opened panel update its texts before a test reads them.
    frames(1);
  }
  void close() { gifts->setActive(false); }

  GameObject* gifts = nullptr;
};

TEST_F(DailyRewardTest, FreshInstallIsDueCountedOnceThenClaimed) {
  auto& t = panel();
  start();
  open();
  EXPECT_EQ(t.txt_timer->text, "Claim Your Reward!!");
  EXPECT_EQ(store().getFloat("Rewardscore"), 1);
  EXPECT_EQ(store().getInt("once"), 1);
  EXPECT_EQ(shownDay(t), 1);
  close();
  open();
  EXPECT_EQ(store().getFloat("Rewardscore"), 1) << "reopening does not count the same reward again";
  EXPECT_EQ(shownDay(t), 1);
  t.ClaimReward();
  frames(1);
  EXPECT_EQ(store().getInt("TotalCash"), 500);
  EXPECT_EQ(t.highscoretext->text, "500");
  EXPECT_EQ(store().getFloat("Rewards"), 0);
  EXPECT_EQ(store().getInt("once"), 0);
  EXPECT_EQ(store().getString("SavedDate"), "3/11/2026 10:00:00 AM");
  EXPECT_EQ(t.txt_timer->text, "No Reward Yet!!");
  EXPECT_EQ(shownDay(t), 0);
  // A little time has passed since the claim, so slightly less than 24 hours remain and the last
  // whole second is 23:59:59.
  EXPECT_EQ(t.txt_timer1->text, "23:59:59");
}

TEST_F(DailyRewardTest, TheNextRewardIsDueTwentyFourHoursLaterToTheSecond) {
  auto& t = panel();
  start();
  open();
  t.ClaimReward();
  close();
  at(2026, 3, 11, 9, 59, 30);
  open();
  EXPECT_EQ(t.txt_timer->text, "No Reward Yet!!");
  // Two texts are accepted because the frame run by open() may already have used up part of the
  // thirtieth second.
  EXPECT_TRUE(t.txt_timer1->text == "0:0:30" || t.txt_timer1->text == "0:0:29") << t.txt_timer1->text;
  seconds(31);
  EXPECT_EQ(t.txt_timer1->text, "0:0:0") << "the first remaining time that is not positive";
  EXPECT_EQ(t.txt_timer->text, "No Reward Yet!!") << "the status waits for the panel to open again";
  close();
  open();
  EXPECT_EQ(t.txt_timer->text, "Claim Your Reward!!");
  EXPECT_EQ(shownDay(t), 2);
}

TEST_F(DailyRewardTest, AnUnclaimedDaySevenIsLostAndDayTwoOffered) {
  // The stored state is a day 7 that was counted but not claimed. The counter has to go on to 2,
  // not to 8 or 1.
  store().setFloat("Rewardscore", 7);
  store().setFloat("Rewards", 1);
  store().setInt("once", 1);
  auto& t = panel();
  start();
  open();
  EXPECT_TRUE(rt->log().contains("yes"));
  EXPECT_EQ(store().getFloat("Rewardscore"), 2);
  EXPECT_EQ(shownDay(t), 2);
}

TEST_F(DailyRewardTest, OddStoredDayCountersFollowTheRules) {
  struct Case {
    float stored;
    float counted;
    int day;
    int paid;
  };
  // The counter is raised by one first: -1 gives 0 and 6.5 gives 7.5, neither of which matches a
  // button, so nothing shows and nothing is paid. The huge value is past the last day and ends at
  // 2, which pays 500.
  for (Case c : {Case{-1, 0, 0, 0}, Case{6.5f, 7.5f, 0, 0}, Case{1e9f, 2, 2, 500}}) {
    SCOPED_TRACE(c.stored);
    // A new scene for each case, while the store carries over, so the keys below are set again
    // each time.
    scene = std::make_unique<Scene>("mainManu", 0);
    store().setFloat("Rewardscore", c.stored);
    store().setInt("once", 0);
    store().setInt("TotalCash", 0);
    store().setFloat("Rewards", 0);
    auto& t = panel();
    start();
    open();
    EXPECT_EQ(store().getFloat("Rewardscore"), c.counted);
    EXPECT_EQ(shownDay(t), c.day);
    t.ClaimReward();
    EXPECT_EQ(store().getInt("TotalCash"), c.paid);
    // Overwrites whatever date the claim left in the store, so that it cannot make the next case
    // wait.
    store().setString("SavedDate", "");
    rt->scenes().unloadActive();
  }
}

TEST_F(DailyRewardTest, AStoredDateTheCultureCannotReadCountsAsDue) {
  // The first text is a real date in day-month order, but read the en-US way it would have month
  // 24.
  for (const char* text : {"24.12.2026 10:00:00", "garbage"}) {
    SCOPED_TRACE(text);
    scene = std::make_unique<Scene>("mainManu", 0);
    store().setString("SavedDate", text);
    store().setInt("once", 0);
    rt->log().clear();
    auto& t = panel();
    start();
    open();
    EXPECT_EQ(t.txt_timer->text, "Claim Your Reward!!");
    // "Rewardscore" is not reset between the two texts, so the day may differ and only its
    // presence is checked.
    EXPECT_GE(shownDay(t), 1);
    bool warned = false;
    for (const std::string& line : rt->log().lines()) warned = warned || line.find(text) != std::string::npos;
    EXPECT_TRUE(warned) << "the warning names the text";
    rt->scenes().unloadActive();
  }
}

TEST_F(DailyRewardTest, DatesYearsAwayWaitOrFallDue) {
  struct Case {
    const char* saved;
    const char* status;
    const char* countdown;
  };
  // 10 March 2026, 10:00 now: 2099 is days and 5:03:09 away, 1990 long past.
  for (Case c : {Case{"3/10/2099 3:03:09 PM", "No Reward Yet!!", "5:3:9"},
                 Case{"3/10/1990 10:00:00 AM", "Claim Your Reward!!", ""}}) {
    SCOPED_TRACE(c.saved);
    scene = std::make_unique<Scene>("mainManu", 0);
    store().setString("SavedDate", c.saved);
    store().setInt("once", 0);
    auto& t = panel();
    start();
    open();
    EXPECT_EQ(t.txt_timer->text, c.status);
    // A due reward leaves the countdown text empty; it does not show 0:0:0.
    EXPECT_EQ(t.txt_timer1->text, c.countdown);
    rt->scenes().unloadActive();
  }
}

TEST_F(DailyRewardTest, ADateFromAnotherCultureReadsInItsOwn) {
  clock().setCulture(Culture::DeDE);
  auto& t = panel();
  start();
  open();
  t.ClaimReward();
  EXPECT_EQ(store().getString("SavedDate"), "11.03.2026 10:00:00");
  close();
  at(2026, 3, 20, 10, 0, 0);
  // Culture and stored text change together, because the text is read by the format of the culture
  // in force.
  clock().setCulture(Culture::JaJP);
  store().setString("SavedDate", "2026/03/21 15:03:09");
  open();
  EXPECT_EQ(t.txt_timer1->text, "5:3:9") << "a day and 5:03:09 ahead: the days are dropped";
}

TEST(Countdown, HoursMinutesSecondsWithoutLeadingZeros) {
  EXPECT_EQ(game::garage::countdownText(TimeSpan::fromSeconds(23 * 3600 + 59 * 60 + 59)), "23:59:59");
  EXPECT_EQ(game::garage::countdownText(TimeSpan::fromSeconds(5 * 3600 + 3 * 60 + 9)), "5:3:9");
  // A fraction of a second below zero must come out as plain zeros, without a minus sign.
  EXPECT_EQ(game::garage::countdownText(TimeSpan::fromSeconds(-0.4)), "0:0:0");
}

}  // namespace menu_test
