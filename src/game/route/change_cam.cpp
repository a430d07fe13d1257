/*
 * Steps through the camera objects by switching one on and the others off. No index is stored: the
 * current view is read from which object is active in the hierarchy, so if none is, a press
 * changes nothing.
 */
#include "game/route/change_cam.hpp"

#include "engine/core/reflection.hpp"
#include "game/route/alignment.hpp"

namespace game::route {

namespace {
bool shown(const GameObject* view) { return view && view->activeInHierarchy(); }
}  // namespace

void ChangeCam::show(GameObject* view) {
  for (GameObject* v : {mainCam, cam1, cam2, cam3}) setActive(v, v == view);
}

void ChangeCam::CameraChanging() {
  if (shown(mainCam))
    show(cam1);
  else if (shown(cam1))
    show(cam2);
  else if (shown(cam2))
    show(cam3);
  else if (shown(cam3))
    show(mainCam);
}

void registerChangeCam() {
  engine::core::registry()
      .add<ChangeCam>("ChangeCam")
      .field("cam1", &ChangeCam::cam1)
      .field("cam2", &ChangeCam::cam2)
      .field("cam3", &ChangeCam::cam3)
      .field("mainCam", &ChangeCam::mainCam)
      .op("CameraChanging", &ChangeCam::CameraChanging);
}

}  // namespace game::route
