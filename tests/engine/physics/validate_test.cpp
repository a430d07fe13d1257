/*
 * Checks that physics components name the value that is out of range, and that a refused component
 * stays out of the simulation without stopping the others. A table of cases calls validate()
 * directly, while later tests start a world and look at its log and positions. The registry test
 * sets fields by name through reflection and checks that per-wheel lists end up in the wheel
 * setups.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/reflection.hpp"
#include "physics_fixture.hpp"

using namespace physics_test;
using namespace engine::physics;

namespace {

// make adds a component to the given object and returns it as the base class, so one loop can
// validate different kinds.
struct Case {
  const char* name;
  std::function<engine::core::Component&(GameObject&)> make;
  const char* fault;  // part of the message; empty when the values are fine
};

// The lambdas spell out their return type because otherwise "return r" would yield a copy instead
// of a reference to the component on the object.
const Case kCases[] = {
    {"negative mass",
     [](GameObject& o) -> engine::core::Component& {
       auto& r = o.addComponent<RigidBody>();
       r.setMass(-1);
       return r;
     },
     "mass"},
    {"NaN mass",
     [](GameObject& o) -> engine::core::Component& {
       auto& r = o.addComponent<RigidBody>();
       // NaN makes every ordered comparison false, so a plain test for mass <= 0 would let it
       // through.
       r.setMass(std::nanf(""));
       return r;
     },
     "mass"},
    {"negative drag",
     [](GameObject& o) -> engine::core::Component& {
       auto& r = o.addComponent<RigidBody>();
       r.setDrag(-0.5f);
       return r;
     },
     "drag"},
    {"flat box",
     [](GameObject& o) -> engine::core::Component& {
       auto& b = o.addComponent<BoxCollider>();
       b.setSize({1, 0, 1});
       return b;
     },
     "size"},
    {"negative sphere",
     [](GameObject& o) -> engine::core::Component& {
       auto& s = o.addComponent<SphereCollider>();
       s.setRadius(-2);
       return s;
     },
     "radius"},
    {"short capsule",
     [](GameObject& o) -> engine::core::Component& {
       auto& c = o.addComponent<CapsuleCollider>();
       // A radius of 1 means a diameter of 2, which a height of 1 cannot hold.
       c.setRadius(1);
       c.setHeight(1);
       return c;
     },
     "height"},
    {"capsule axis",
     [](GameObject& o) -> engine::core::Component& {
       auto& c = o.addComponent<CapsuleCollider>();
       c.setDirection(3);
       return c;
     },
     "direction"},
    {"mesh index out of range",
     [](GameObject& o) -> engine::core::Component& {
       auto& m = o.addComponent<MeshCollider>();
       // Three vertices allow indices 0 to 2, so 3 is the smallest index out of range.
       m.setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3});
       return m;
     },
     "vertex 3 of 3"},
    {"mesh on a body",
     [](GameObject& o) -> engine::core::Component& {
       // The triangle is the same as in "good mesh" below; the RigidBody beside it is what makes
       // this one fail.
       o.addComponent<RigidBody>();
       auto& m = o.addComponent<MeshCollider>();
       m.setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
       return m;
     },
     "static only"},
    {"vehicle without wheels", [](GameObject& o) -> engine::core::Component& { return o.addComponent<VehicleBody>(); },
     "at least one wheel"},
    {"wheel of radius 0",
     [](GameObject& o) -> engine::core::Component& {
       auto& v = o.addComponent<VehicleBody>();
       WheelSetup w;
       w.radius = 0;
       // One wheel is given so that the fault is its radius and not an empty wheel list.
       v.setWheels({w});
       return v;
     },
     "wheel 0: radius"},
    {"good box", [](GameObject& o) -> engine::core::Component& { return o.addComponent<BoxCollider>(); }, ""},
    {"good mesh",
     [](GameObject& o) -> engine::core::Component& {
       auto& m = o.addComponent<MeshCollider>();
       m.setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
       return m;
     },
     ""},
};

}  // namespace

TEST(Validate, OutOfRangeValuesAreNamed) {
  for (const Case& c : kCases) {
    // A fresh world for each case keeps one case's components from affecting the next.
    World w;
    GameObject& o = w.object("o", {0, 0, 0});
    std::string fault = c.make(o).validate();
    // Good cases need their own branch: find("") succeeds on any string, so the search below would
    // accept every message.
    if (*c.fault == 0)
      EXPECT_EQ(fault, "") << c.name;
    else
      EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
  }
}

TEST(Validate, RefusedPartsStayOutOfTheWorldAndNothingTurnsNaN) {
  World w;
  w.ground();
  GameObject& bad = w.box("bad", {0, 2, 0}, {1, 1, 1}, 1);
  // The setter takes the bad value without complaint; the refusal is logged once the world runs.
  bad.getComponent<RigidBody>()->setMass(-5);
  GameObject& wheelless = w.box("wheelless", {3, 2, 0}, {1, 1, 1}, 1);
  // Only the vehicle part is refused here. The object's valid RigidBody still falls, and the box
  // comes to rest with its centre at 0.5.
  wheelless.addComponent<VehicleBody>();
  w.start();
  w.steps(60);
  EXPECT_TRUE(w.rt.log().contains(
      "RigidBody on 'bad' stays out of the physics world: mass must be a positive number of kilograms"));
  EXPECT_TRUE(w.rt.log().contains(
      "VehicleBody on 'wheelless' stays out of the physics world: a vehicle needs at least one wheel"));
  EXPECT_FLOAT_EQ(bad.transform().position().y, 2);  // a static box now, not a NaN
  EXPECT_NEAR(wheelless.transform().position().y, 0.5f, 0.05f);
}

TEST(Validate, AVehicleNeedsABodyOnItsObject) {
  World w;
  GameObject& o = w.object("lonely", {0, 0, 0});
  // A default wheel satisfies the wheel check, which leaves the missing RigidBody as the fault.
  o.addComponent<VehicleBody>().setWheels({WheelSetup{}});
  w.start();
  EXPECT_TRUE(
      w.rt.log().contains("VehicleBody on 'lonely' stays out of the physics world: a vehicle needs a RigidBody on the "
                          "same object"));
}

TEST(Registry, SceneFilesReachEveryPartByName) {
  registerComponents();
  auto& reg = engine::core::registry();
  for (const char* n : {"RigidBody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
                        "PlaneCollider", "VehicleBody"})
    ASSERT_NE(reg.find(n), nullptr) << n;

  World w;
  GameObject& o = w.object("bus", {0, 0, 0});
  // Finds the field by name on the component's registered type and gives the value that field's
  // kind, so callers fill in just the member holding the data. A failed ASSERT_NE leaves this
  // lambda, not the whole test.
  auto set = [&](engine::core::Component& c, const char* field, engine::core::FieldValue v) {
    const auto* f = engine::core::Registry::findField(*reg.typeOf(c), field);
    ASSERT_NE(f, nullptr) << field;
    v.kind = f->kind;
    f->set(c, v);
  };
  auto& rb = o.addComponent<RigidBody>();
  engine::core::FieldValue v;
  v.f = 1500;
  set(rb, "mass", v);
  v.b = true;
  set(rb, "isKinematic", v);
  EXPECT_EQ(rb.mass(), 1500);
  EXPECT_TRUE(rb.isKinematic());

  auto& vb = o.addComponent<VehicleBody>();
  engine::core::FieldValue wheels;
  wheels.vec3s = {{1, 0, 2}, {-1, 0, 2}, {1, 0, -2}, {-1, 0, -2}};
  engine::core::FieldValue radius;
  // A single entry stands for all wheels. It is set before the positions, so it has to be kept
  // until the number of wheels is known.
  radius.floats = {0.5f};
  engine::core::FieldValue driven;
  driven.bools = {false, false, true, true};
  set(vb, "wheelRadius", radius);
  set(vb, "wheelPositions", wheels);
  set(vb, "wheelDriven", driven);
  EXPECT_EQ(vb.validate(), "");
  ASSERT_EQ(vb.wheelCount(), 4);
  EXPECT_EQ(vb.wheels()[3].radius, 0.5f);
  EXPECT_TRUE(vb.wheels()[3].driven);
  EXPECT_FALSE(vb.wheels()[0].driven);

  engine::core::FieldValue twoOfFour;
  // Two entries match neither one for all nor one for each of four wheels. Setting them is
  // accepted, and validate() reports the mismatch.
  twoOfFour.floats = {0.1f, 0.2f};
  set(vb, "frictionSlip", twoOfFour);
  EXPECT_EQ(vb.validate(), "frictionSlip has 2 entries for 4 wheels (give one per wheel, or one for all)");
}
