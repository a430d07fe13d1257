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

namespace content_test {

using namespace engine::core;

struct Probe : Component {
  bool flag = false;
  int count = 0;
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
  std::vector<bool> switches;
  std::vector<GameObject*> group;
  std::vector<Probe*> partners;
  std::vector<Binding> onClick;
  int pings = 0;
  int added = 0;
  int awakes = 0;

  void ping() { ++pings; }
  void add(int n) { added += n; }
  void awake() override { ++awakes; }
  std::string validate() const override { return mass < 0 ? "mass cannot be negative" : ""; }
};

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

// A fresh folder per test, removed with everything in it at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kerb-content-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

  void write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace content_test
