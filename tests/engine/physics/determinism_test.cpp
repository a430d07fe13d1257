#include <gtest/gtest.h>

#include "physics_fixture.hpp"

using namespace physics_test;
using engine::physics::RigidBody;
using engine::physics::VehicleBody;

namespace {

// A pile of crates, a car driven into them on a bend; returns every final position.
std::vector<Vec3> run() {
  World w;
  w.ground();
  std::vector<GameObject*> crates;
  for (int i = 0; i < 12; ++i)
    crates.push_back(&w.box("crate" + std::to_string(i),
                            {static_cast<float>(i % 3) * 1.1f, 0.5f + static_cast<float>(i / 3), 12}, {1, 1, 1}, 20));
  GameObject& car = w.box("car", {0, 0.8f, 0}, {1.8f, 0.7f, 4.2f}, 1200);
  auto& v = car.addComponent<VehicleBody>();
  std::vector<engine::physics::WheelSetup> wheels(4);
  for (int i = 0; i < 4; ++i) {
    wheels[i].connection = {i % 2 ? -0.8f : 0.8f, -0.2f, i < 2 ? 1.3f : -1.3f};
    wheels[i].radius = 0.35f;
    wheels[i].steered = i < 2;
    wheels[i].driven = i >= 2;
  }
  v.setWheels(wheels);
  w.start();
  v.drive(5000);
  v.steer(0.05f);
  w.steps(300);
  std::vector<Vec3> out;
  for (GameObject* c : crates) out.push_back(c->transform().position());
  out.push_back(car.transform().position());
  return out;
}

}  // namespace

TEST(Determinism, TheSameInputsGiveTheSamePositions) {
  std::vector<Vec3> a = run();
  std::vector<Vec3> b = run();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
  // The car did reach the pile, so the run was not trivially still.
  EXPECT_GT(a.back().z, 8);
}
