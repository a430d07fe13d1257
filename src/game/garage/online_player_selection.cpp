#include "game/garage/online_player_selection.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"

namespace game::garage {

void registerOnlinePlayerSelection() {
  engine::core::registry().add<OnlinePlayerSelection>("OnlinePlayerSelection");
  engine::core::statics().add("OnlinePlayerSelection.AiPlayerName", &OnlinePlayerSelection::AiPlayerName,
                              std::string{});
  engine::core::statics().addReference("OnlinePlayerSelection.Instance", &OnlinePlayerSelection::Instance);
}

}  // namespace game::garage
