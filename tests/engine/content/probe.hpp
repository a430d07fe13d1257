// A component with a field of every kind the loader reads, and two operations, for
// loader tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/reflection.hpp"
#include "support/temp_dir.hpp"

namespace content_test {

using namespace engine::core;

// Test component covering the field kinds, with counters that show which calls reached it. The
// pointers refer to objects and components of the scene and own nothing.
struct Probe : Component {
  bool flag = false;
  int count = 0;
  // Starts at 1, so a Probe that leaves mass out passes validate.
  float mass = 1;
  std::string label;
  Vec2 size{};
  Vec3 offset{};
  Color tint{};
  GameObject* target = nullptr;
  Probe* partner = nullptr;
  std::vector<int> counts;
  std::vector<float> weights;
  std::vector<std::string> names;
  std::vector<Vec3> points;
  // A vector of bool hands out proxy objects instead of bool references, so a reader written for
  // other element types does not simply fit it.
  std::vector<bool> switches;
  std::vector<GameObject*> group;
  std::vector<Probe*> partners;
  std::vector<Binding> onClick;
  // The three counters are not registered as fields, so a scene file cannot set them.
  int pings = 0;
  int added = 0;
  int awakes = 0;

  void ping() { ++pings; }
  void add(int n) { added += n; }
  void awake() override { ++awakes; }
  std::string validate() const override { return mass < 0 ? "mass cannot be negative" : ""; }
};

// Must run before a scene holding a Probe is loaded, since files refer to the type, its fields and
// its operations by the names given here. Bindings write the operations as "Probe.add".
inline void registerProbe() {
  registry()
      .add<Probe>("Probe")
      .field("flag", &Probe::flag)
      .field("count", &Probe::count)
      .field("mass", &Probe::mass)
      .field("label", &Probe::label)
      .field("size", &Probe::size)
      .field("offset", &Probe::offset)
      .field("tint", &Probe::tint)
      .field("target", &Probe::target)
      .field("partner", &Probe::partner)
      .field("counts", &Probe::counts)
      .field("weights", &Probe::weights)
      .field("names", &Probe::names)
      .field("points", &Probe::points)
      .field("switches", &Probe::switches)
      .field("group", &Probe::group)
      .field("partners", &Probe::partners)
      .field("onClick", &Probe::onClick)
      .op("ping", &Probe::ping)
      .op("add", &Probe::add);
}

using test_support::TempDir;

}  // namespace content_test
