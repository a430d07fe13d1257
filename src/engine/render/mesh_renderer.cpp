#include "engine/render/mesh_renderer.hpp"

#include "engine/core/reflection.hpp"
#include "engine/render/render_world.hpp"

namespace engine::render {

void MeshRenderer::resolve() {
  // A scene file or a behaviour may rename the material at any time; the renderer
  // follows the name, and a new name drops an own copy of the old material.
  if (resolved_ && resolvedName_ == materialName) return;
  shared_ = materials().shared(materialName);
  own_.reset();
  resolvedName_ = materialName;
  resolved_ = true;
}

Material& MeshRenderer::material() {
  resolve();
  if (!own_) own_ = std::make_unique<Material>(*shared_);
  return *own_;
}

Material& MeshRenderer::sharedMaterial() {
  resolve();
  return *shared_;
}

void MeshRenderer::setSharedMaterial(std::string name) {
  materialName = std::move(name);
  resolve();
}

const Material& MeshRenderer::drawnMaterial() {
  resolve();
  return own_ ? *own_ : *shared_;
}

std::shared_ptr<const Mesh> MeshRenderer::drawnMesh() {
  if (!mesh_ || meshName_ != mesh) {
    meshName_ = mesh;
    mesh_ = meshes().find(mesh);
    bounds_ = mesh_ ? mesh_->bounds() : Bounds{};
  }
  return mesh_;
}

const Bounds& MeshRenderer::drawnBounds() {
  drawnMesh();
  return bounds_;
}

void MeshRenderer::onEnable() { world().add(*this); }
void MeshRenderer::onDisable() { world().remove(*this); }

void registerMeshRenderer() {
  core::registry()
      .add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .materialField("material", &MeshRenderer::materialName)
      .field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace engine::render
