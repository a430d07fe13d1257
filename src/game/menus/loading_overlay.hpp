// loading: a loading overlay. Each time its object is switched on it sets the time
// scale to 1, waits 2 s of scaled time and loads the scene named by sceneName; switching
// the object off abandons the wait.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace game::menus {

class loading : public engine::core::Component {
 public:
  std::string sceneName;

  void onEnable() override;

 private:
  engine::core::Routine waitAndLoad();
};

void registerLoadingOverlay();

}  // namespace game::menus
