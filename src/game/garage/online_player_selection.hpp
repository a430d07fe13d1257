// OnlinePlayerSelection: matchmaking for the race. The search button runs eight
// opponent portraits past the player's name in a fixed order and then settles on one
// opponent drawn at random. The opponent is always the computer's rival bus; its shown
// name is run-wide: the rival bus reads it when the race scene starts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine::ui {
class Text;
}

namespace game::garage {

class OnlinePlayerSelection : public engine::core::Component {
 public:
  static inline std::string AiPlayerName;
  static inline OnlinePlayerSelection* Instance = nullptr;

  // Entry k-1 belongs to opponent k.
  std::vector<engine::core::GameObject*> AiPlayers;
  std::vector<std::string> AiNames;
  engine::ui::Text* PlayerName = nullptr;
  engine::ui::Text* AiName = nullptr;

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;

  void SelectRandomAi();

 private:
  friend void registerOnlinePlayerSelection();
  engine::core::Routine load();
  void showPlayerName();
  void showPortrait(int shown, int groupFirst, bool hideOtherGroup);
  void setPortrait(int index, bool on);
};

// The eight opponents, in pick order (pick k names entry k-1).
const std::vector<std::string>& opponentNames();

void registerOnlinePlayerSelection();

}  // namespace game::garage
