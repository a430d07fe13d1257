// Loading: a loading scene that waits 8 s of scaled time from its first frame and then
// loads the scene named by SceneName. It leaves the time scale alone, so a scale of 0
// holds it.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace game::menus {

class Loading : public engine::core::Component {
 public:
  std::string SceneName;

  void start() override;

 private:
  engine::core::Routine waitAndLoad();
};

void registerLoading();

}  // namespace game::menus
