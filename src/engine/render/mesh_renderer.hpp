// MeshRenderer: draws a named mesh with a material at its object's transform.
// sharedMaterial() is the run's shared material of that name: changing it changes
// every renderer that uses it. material() gives this renderer its own copy on first
// use (later changes to the shared one no longer reach it), as a flash on one
// obstacle must not colour every obstacle.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine::render {

class MeshRenderer : public core::Component {
 public:
  // Scene-file fields.
  std::string mesh;          // a name in meshes()
  std::string materialName;  // a name in the material library ("material" in files)
  bool castShadows = true;

  // This renderer's own material, copied from the shared one on the first call.
  Material& material();
  // The shared material of materialName.
  Material& sharedMaterial();
  // Uses the shared material NAME from now on and drops an own copy.
  void setSharedMaterial(std::string name);
  bool hasOwnMaterial() const { return own_ != nullptr; }

  // What the renderer draws: its own copy when it has one, else the shared material.
  const Material& drawnMaterial();
  // The mesh from the library, or null when the name is unknown.
  std::shared_ptr<const Mesh> drawnMesh();
  // The drawn mesh's bounds in object space (empty without a mesh).
  const Bounds& drawnBounds();

  void onEnable() override;
  void onDisable() override;

 private:
  void resolve();
  std::string resolvedName_;
  bool resolved_ = false;
  std::shared_ptr<Material> shared_;
  std::unique_ptr<Material> own_;
  std::string meshName_;
  std::shared_ptr<const Mesh> mesh_;
  Bounds bounds_;
};

// Registers "MeshRenderer" and its fields with the component registry.
void registerMeshRenderer();

}  // namespace engine::render
