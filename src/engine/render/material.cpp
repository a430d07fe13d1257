/*
 * Keeps material definitions by name and hands out one shared copy per name to each run. A request
 * goes to the run's library first and reaches the process-wide catalogue only on a miss, so later
 * catalogue edits do not alter materials already copied.
 */
#include "engine/render/material.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

namespace engine::render {

void MaterialCatalog::add(Material material) {
  // The key needs its own copy because the move below takes material.name along with the rest.
  std::string name = material.name;
  materials_[std::move(name)] = std::move(material);
}

const Material* MaterialCatalog::find(std::string_view name) const {
  auto it = materials_.find(std::string(name));
  return it == materials_.end() ? nullptr : &it->second;
}

std::vector<std::string> MaterialCatalog::names() const {
  std::vector<std::string> out;
  for (const auto& [name, m] : materials_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

MaterialCatalog& materialCatalog() {
  static MaterialCatalog catalog;
  return catalog;
}

std::shared_ptr<Material> MaterialLibrary::shared(std::string_view name) {
  if (name.empty()) name = kDefaultMaterial;
  auto it = shared_.find(std::string(name));
  if (it != shared_.end()) return it->second;
  Material m;
  if (const Material* def = materialCatalog().find(name)) {
    m = *def;
  } else {
    m.name = std::string(name);
    if (name != kDefaultMaterial)
      core::log().warn("material \"" + m.name + "\" is not defined; it is drawn plain white");
  }
  auto made = std::make_shared<Material>(std::move(m));
  // Undefined names are stored too, which is why the warning appears once per name.
  shared_.emplace(std::string(name), made);
  return made;
}

std::shared_ptr<Material> MaterialLibrary::define(Material material) {
  std::string name = material.name.empty() ? std::string(kDefaultMaterial) : material.name;
  auto made = std::make_shared<Material>(std::move(material));
  made->name = name;
  // Only the entry is replaced: holders of the earlier pointer, such as a renderer that has
  // already resolved this name, keep the old material.
  shared_[name] = made;
  return made;
}

bool MaterialLibrary::has(std::string_view name) const { return shared_.contains(std::string(name)); }

MaterialLibrary& materials() { return core::Runtime::current().service<MaterialLibrary>(); }

Material& sharedMaterial(std::string_view name) { return *materials().shared(name); }

}  // namespace engine::render
