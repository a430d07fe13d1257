/*
 * Drives a daily reward from a due date and a few stored values. Enabling the panel loads the day
 * and starts a routine that compares the due date with the clock: it either hides the buttons and
 * counts down, or marks one reward as pending. The per-frame update turns that mark into a visible
 * button, and a claim clears it, moves the due date and restarts the routine.
 */
#include "game/garage/timer_24hrs.hpp"

#include "engine/core/reflection.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/date_time_extension.hpp"
#include "game/platform/device.hpp"
#include "game/platform/platform.hpp"
#include "game/state/counters.hpp"

namespace game::garage {

namespace p = game::platform;
using engine::services::TimeSpan;

std::string countdownText(const TimeSpan& span) {
  return std::to_string(span.hours()) + ":" + std::to_string(span.minutes()) + ":" + std::to_string(span.seconds());
}

// Exact comparison works because a float holds the whole numbers 1 to 7 exactly: 3 gives entry 2,
// while 0 or 2.5 matches no day and gives -1.
int Timer24hrs::dayEntry(float day) {
  for (int d = 1; d <= kDays; ++d)
    if (day == static_cast<float>(d)) return d - 1;
  return -1;
}

void Timer24hrs::onEnable() {
  rewards = p::getFloat("Rewardscore");
  if (rewards >= kDays) {
    p::setFloat("Rewardscore", 1);
    rewards = 1;
    p::setInt("once", 0);
    p::setFloat("Rewards", 0);
    p::log("yes");
  }
  startRoutine(CheckTimer());
}

engine::core::Routine Timer24hrs::CheckTimer() {
  engine::services::DateTime saved = DateTimeExtension::GetSavedDate("SavedDate");
  TimeSpan remaining = saved - p::now();
  if (remaining > TimeSpan()) {
    if (txt_timer) txt_timer->text = "No Reward Yet!!";
    hideClaimButtons();
  } else {
    if (txt_timer) txt_timer->text = "Claim Your Reward!!";
    // "once" keeps a due reward from being counted again when the panel is reopened before the
    // claim: with "Rewardscore" at 2 the first pass stores 3, later passes leave it.
    if (p::getInt("once") == 0) {
      p::setInt("once", 1);
      p::setFloat("Rewards", 1);
      rewards = p::getFloat("Rewardscore") + 1;
      p::setFloat("Rewardscore", rewards);
    }
  }
  while (remaining > TimeSpan()) {
    remaining = saved - p::now();
    if (txt_timer1) txt_timer1->text = countdownText(remaining);
    co_await engine::core::seconds(1);
  }
}

void Timer24hrs::hideClaimButtons() {
  for (GameObject* b : ClaimButton)
    if (b) b->setActive(false);
}

void Timer24hrs::update() {
  if (p::getFloat("Rewards") != 1) return;
  int entry = dayEntry(rewards);
  if (entry >= 0 && static_cast<size_t>(entry) < ClaimButton.size() && ClaimButton[static_cast<size_t>(entry)])
    ClaimButton[static_cast<size_t>(entry)]->setActive(true);
}

void Timer24hrs::ClaimReward() {
  p::setInt("once", 0);
  p::setFloat("Rewards", 0);
  if (dayEntry(rewards) >= 0) p::setInt("TotalCash", game::state::saturatingAdd(p::getInt("TotalCash"), kReward));
  if (highscoretext) highscoretext->text = std::to_string(p::getInt("TotalCash"));
  // The new due date must be stored before CheckTimer restarts: with "once" back at 0, a past date
  // would count another day at once. 1440 minutes are 24 hours.
  DateTimeExtension::SaveDate(p::now().addMinutes(1440), "SavedDate");
  stopAllRoutines();
  startRoutine(CheckTimer());
}

void registerTimer24hrs() {
  engine::core::registry()
      .add<Timer24hrs>("Timer24hrs")
      .field("txt_timer", &Timer24hrs::txt_timer)
      .field("txt_timer1", &Timer24hrs::txt_timer1)
      .field("rewards", &Timer24hrs::rewards)
      .field("ClaimButton", &Timer24hrs::ClaimButton)
      .field("highscoretext", &Timer24hrs::highscoretext)
      .op("ClaimReward", &Timer24hrs::ClaimReward)
      .routine("CheckTimer", &Timer24hrs::CheckTimer);
}

}  // namespace game::garage
