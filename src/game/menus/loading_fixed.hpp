// Loading screens whose destinations are fixed:
// - Loading1: from its scene's first frame, time scale 1 and a visible, free cursor,
//   then after 3 s of scaled time the scene with build index 1 (the vehicle screen);
// - loadingON: after 6 s of real time, so even a time scale of 0 cannot hold it, the hub;
// - Loading2: sets the time scale to 1 and loads nothing;
// - SceneOn: switches sceneIsOn on when its scene starts.
#pragma once

#include "engine/core/component.hpp"

namespace game::menus {

class Loading1 : public engine::core::Component {
 public:
  void start() override;

 private:
  engine::core::Routine waitAndLoad();
};

class loadingON : public engine::core::Component {
 public:
  void start() override;

 private:
  engine::core::Routine waitAndLoad();
};

class Loading2 : public engine::core::Component {
 public:
  void start() override;
};

class SceneOn : public engine::core::Component {
 public:
  engine::core::GameObject* sceneIsOn = nullptr;

  void start() override;
};

void registerFixedLoadingScreens();

}  // namespace game::menus
