// Materials: a name, a main colour and an optional texture. The catalogue holds the
// materials the game's art defines (content, process-wide); the material library holds
// the shared materials of one run: the first use of a name copies it from the
// catalogue, and every renderer that uses the name draws that one shared object, so a
// colour change on it shows on all of them until the run ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine::render {

struct Material {
  std::string name;
  core::Color color{1, 1, 1, 1};  // the main colour, multiplied with the texture
  std::string texture;            // a name in textures(); empty draws the colour alone
  core::Vec2 tiling{1, 1};        // texture repeats across the mesh's uvs
  bool transparent = false;       // drawn after opaque objects, blended by colour alpha
  bool unlit = false;             // ignores the sun (sky, markers, lights)
};

class MaterialCatalog {
 public:
  // Adds or replaces the definition under material.name.
  void add(Material material);
  const Material* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, Material> materials_;
};

MaterialCatalog& materialCatalog();

// The name of the material that an empty material field means.
inline constexpr std::string_view kDefaultMaterial = "Default";

class MaterialLibrary : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Render; }
  // The run's shared material NAME. A name the catalogue lacks gets a white material
  // of that name and one warning in the log, so a content slip shows but never stops
  // the game.
  std::shared_ptr<Material> shared(std::string_view name);
  // Puts a material in the run under its name (replacing the shared one of that name).
  std::shared_ptr<Material> define(Material material);
  bool has(std::string_view name) const;
  std::size_t size() const { return shared_.size(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<Material>> shared_;
};

// The current run's material library.
MaterialLibrary& materials();
// The current run's shared material NAME (see MaterialLibrary::shared).
Material& sharedMaterial(std::string_view name);

}  // namespace engine::render
