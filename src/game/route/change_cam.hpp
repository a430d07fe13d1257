// ChangeCam: the camera button's cycle through the bus's four views, chase, cabin,
// overhead and side; the first active view in the order mainCam, cam1, cam2, cam3
// hands over to the next.
#pragma once

#include "engine/core/component.hpp"

namespace game::route {

using engine::core::GameObject;

class ChangeCam : public engine::core::Component {
 public:
  GameObject* cam1 = nullptr;
  GameObject* cam2 = nullptr;
  GameObject* cam3 = nullptr;
  GameObject* mainCam = nullptr;

  void CameraChanging();

 private:
  void show(GameObject* view);
};

void registerChangeCam();

}  // namespace game::route
