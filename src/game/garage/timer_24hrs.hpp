// Timer24hrs: the daily reward panel. A reward of 500 coins on "TotalCash" can be
// claimed once every 24 hours on a seven-day track of claim buttons; a countdown shows
// the time left until the next one. It runs each time the panel opens: a reward that
// has fallen due is counted once (the day advances, its button shows), a claim pays it
// and sets the next due time 24 hours on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/services/date_time.hpp"

namespace engine::ui {
class Text;
}

namespace game::garage {

using engine::core::GameObject;

class Timer24hrs : public engine::core::Component {
 public:
  static constexpr int kReward = 500;
  static constexpr int kDays = 7;

  engine::ui::Text* txt_timer = nullptr;
  engine::ui::Text* txt_timer1 = nullptr;
  float rewards = 0;
  std::vector<GameObject*> ClaimButton;
  engine::ui::Text* highscoretext = nullptr;

  void onEnable() override;
  void update() override;

  void ClaimReward();

 private:
  friend void registerTimer24hrs();
  engine::core::Routine CheckTimer();
  // The day's entry of ClaimButton, or -1 when REWARDS is not one of the days 1 to 7.
  static int dayEntry(float day);
  void hideClaimButtons();
};

// Hours, minutes and seconds of SPAN joined by ":" with no leading zeros ("5:3:9");
// whole days are dropped.
std::string countdownText(const engine::services::TimeSpan& span);

void registerTimer24hrs();

}  // namespace game::garage
