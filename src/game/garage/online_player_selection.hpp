// OnlinePlayerSelection: matchmaking for the race. The rival's shown name is run-wide:
// the rival bus reads it when the race scene starts.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace game::garage {

class OnlinePlayerSelection : public engine::core::Component {
 public:
  static inline std::string AiPlayerName;
  static inline OnlinePlayerSelection* Instance = nullptr;
};

void registerOnlinePlayerSelection();

}  // namespace game::garage
