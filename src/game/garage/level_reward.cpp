#include "game/garage/level_reward.hpp"

#include <string>

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/platform.hpp"
#include "game/route/fail_script.hpp"
#include "game/state/counters.hpp"

namespace game::garage {

namespace p = game::platform;

namespace {}  // namespace

int levelReward(int hits) {
  static constexpr int kRewards[] = {1000, 750, 500};
  // The hit count is the index: 1 hit gives kRewards[1] = 750. A negative count gives 0, as three
  // or more do.
  return hits >= 0 && hits < 3 ? kRewards[hits] : 0;
}

void CointextScript::onEnable() {
  int hits = game::route::FailScript::failPoint;
  int reward = levelReward(hits);
  // Without a reward the star objects are not touched and keep the state they had.
  if (reward > 0) {
    p::setInt("coins", game::state::saturatingAdd(p::getInt("coins"), reward));
    Coinss = game::state::saturatingAdd(Coinss, reward);
    setActive(star1, true);
    // With 1 hit, star2 is on (1 < 2) and star3 is off (1 < 1 fails).
    setActive(star2, hits < 2);
    setActive(star3, hits < 1);
  }
  // Written after the payment so that both labels include it, and also when nothing was paid.
  if (lvlcoins) lvlcoins->text = std::to_string(Coinss);
  if (TotalCoins) TotalCoins->text = std::to_string(p::getInt("coins"));
}

// Cleared on the first activation, before that payment, so a level's panel shows that
// level's reward and opening it again in the same level shows both payments.
void CointextScript::awake() { Coinss = 0; }

void registerLevelReward() {
  engine::core::registry()
      .add<CointextScript>("CointextScript")
      .field("lvlcoins", &CointextScript::lvlcoins)
      .field("TotalCoins", &CointextScript::TotalCoins)
      .field("star1", &CointextScript::star1)
      .field("star2", &CointextScript::star2)
      .field("star3", &CointextScript::star3);
  engine::core::statics().add("CointextScript.Coinss", &CointextScript::Coinss, 0);
}

}  // namespace game::garage
