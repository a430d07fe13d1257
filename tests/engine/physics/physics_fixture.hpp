// Small scenes for the physics tests: a runtime, a ground, boxes and a recorder of
// the physics callbacks that reach an object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/physics.hpp"

namespace physics_test {

using engine::core::GameObject;
using engine::core::Vec3;

// Writes "enter:OTHER", "stay:OTHER", "exit:OTHER", "hit:OTHER" (OTHER's name, or
// "hit:OTHER#TAG" for collisions) into a shared list, with its own name first.
struct Recorder : engine::core::Component {
  std::vector<std::string>* log = nullptr;
  std::string id;
  void put(const std::string& s) {
    if (log) log->push_back(id + ">" + s);
  }
  void onTriggerEnter(GameObject& o) override { put("enter:" + o.name); }
  void onTriggerStay(GameObject& o) override { put("stay:" + o.name); }
  void onTriggerExit(GameObject& o) override { put("exit:" + o.name); }
  void onCollisionEnter(const engine::core::Collision& c) override { put("hit:" + c.other->name + "#" + c.other->tag); }
};

class World {
 public:
  World() {
    rt.log().setEcho(false);
    scene = std::make_unique<engine::core::Scene>("test", 0);
  }

  engine::core::Runtime rt;
  std::unique_ptr<engine::core::Scene> scene;
  engine::core::Scene* live = nullptr;
  std::vector<std::string> events;

  GameObject& object(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
    GameObject& o = sceneRef().createObject(name, parent);
    if (parent)
      o.transform().setLocalPosition(at);
    else
      o.transform().setPosition(at);
    return o;
  }
  GameObject& ground() {
    GameObject& g = object("ground", {0, 0, 0});
    g.addComponent<engine::physics::PlaneCollider>().setFriction(1);
    return g;
  }
  GameObject& box(const std::string& name, Vec3 at, Vec3 size, float mass) {
    GameObject& o = object(name, at);
    o.addComponent<engine::physics::BoxCollider>().setSize(size);
    if (mass > 0) o.addComponent<engine::physics::RigidBody>().setMass(mass);
    return o;
  }
  GameObject& trigger(const std::string& name, Vec3 at, Vec3 size) {
    GameObject& o = object(name, at);
    auto& c = o.addComponent<engine::physics::BoxCollider>();
    c.setSize(size);
    c.setTrigger(true);
    return o;
  }
  Recorder& record(GameObject& o) {
    auto& r = o.addComponent<Recorder>();
    r.log = &events;
    r.id = o.name;
    return r;
  }
  // Hands the scene to the runtime; objects made afterwards join the running scene.
  void start() {
    live = scene.get();
    rt.scenes().setActive(std::move(scene));
  }
  // One fixed step per call: frames of 0.02 s.
  void steps(int n) {
    for (int i = 0; i < n; ++i) rt.frame(0.02);
  }
  engine::physics::PhysicsWorld& world() { return rt.service<engine::physics::PhysicsWorld>(); }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }
  int count(const std::string& e) const {
    int n = 0;
    for (const std::string& s : events) n += s == e ? 1 : 0;
    return n;
  }

 private:
  engine::core::Scene& sceneRef() { return live ? *live : *scene; }
};

}  // namespace physics_test
