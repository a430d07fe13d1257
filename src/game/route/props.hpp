// The route scene's animated props: the spinning checkpoint (which stands still while
// a path follower is paused), four guidance arrows lit in turn, police lights, the
// barrier timer the rival obeys and the barrier arm that shows it, two wheel spinners
// and a sign that always faces the camera.
#pragma once

#include "engine/core/component.hpp"

namespace game::route {

using engine::core::GameObject;
using engine::core::Routine;

class RotateCheckpoint_2 : public engine::core::Component {
 public:
  static constexpr float kDegreesPerStep = 8;

  float rotateSpeed = 0;
  bool rotateX = false;
  bool rotateY = true;
  bool rotateZ = false;

  void fixedUpdate() override;
  void rotateMethod();
};

class MovingArrows : public engine::core::Component {
 public:
  GameObject* one = nullptr;
  GameObject* two = nullptr;
  GameObject* three = nullptr;
  GameObject* four = nullptr;
  float speed = 0.3f;

  void start() override;

 private:
  Routine cycle();
  void light(GameObject* on);
};

class RedBlue : public engine::core::Component {
 public:
  static constexpr double kFlash = 0.2;

  GameObject* _Red = nullptr;
  GameObject* _Blue = nullptr;

  void start() override;

 private:
  Routine cycle();
};

// Every barrier of the scene writes the one run-wide flag, and a scene load leaves it
// as it was until the first cycle changes it.
class topDownBarriar : public engine::core::Component {
 public:
  static constexpr double kDownBefore = 2;
  static constexpr double kUpFor = 2.5;
  static constexpr double kDownAfter = 4.5;

  static inline bool isTop = false;

  void start() override;

 private:
  Routine cycle();
};

// The barrier's arm: it swings up while topDownBarriar::isTop and down otherwise, and
// its blocking collider stands across the road only while it is down.
class BarrierArm : public engine::core::Component {
 public:
  GameObject* arm = nullptr;
  GameObject* block = nullptr;
  float upAngle = 80;  // degrees about the arm's local Z
  float degreesPerSecond = 160;

  void update() override;

 private:
  float angle_ = 0;
};

class wheelrotation : public engine::core::Component {
 public:
  void update() override;
};

class wheelrotator : public engine::core::Component {
 public:
  float speed = 30;
  bool x = false;
  bool y = false;
  bool z = true;

  void update() override;
};

class camer : public engine::core::Component {
 public:
  // The object of the scene's main camera, found on the first frame.
  GameObject* camera = nullptr;

  void start() override;
  void update() override;
};

void registerProps();

}  // namespace game::route
