/*
 * Makes the random choice in start and applies it to the object's own mesh renderer and, for
 * CarTexture, to materials found by name. ChangeRandomTextures is also registered as an operation,
 * so the choice can be made again later; each draw is independent and may repeat the last look.
 * Tinted materials are shared, so the colour shows wherever they are used and the last CarTexture
 * to run decides it.
 */
#include "game/garage/skins.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"

namespace game::garage {

namespace {

// A whole number from 1 to N, each as likely.
int pick(int n) { return engine::core::Runtime::current().random().range(1, n + 1); }

// An object without a MeshRenderer is left as it is.
void useMaterial(const engine::core::Component& c, const std::string& name) {
  if (auto* r = c.getComponent<engine::render::MeshRenderer>()) r->setSharedMaterial(name);
}

void tint(const std::string& material, engine::core::Color colour) {
  // An empty name means there is no material to colour, so endPointCar and fan may each be left
  // unset.
  if (!material.empty()) engine::render::sharedMaterial(material).color = colour;
}

}  // namespace

void CarTexture::start() { ChangeRandomTextures(); }

void CarTexture::ChangeRandomTextures() {
  const std::string* mats[] = {&mat1, &mat2, &mat3, &mat4};
  const engine::core::Color cols[] = {col1, col2, col3, col4};
  // One index serves both arrays, which must therefore stay in the same order: k = 2 pairs mat3
  // with col3. Drawing twice would break the match.
  int k = pick(4) - 1;
  useMaterial(*this, *mats[k]);
  tint(endPointCar, cols[k]);
  tint(fan, cols[k]);
  // Fog belongs to the render settings as a whole, not to this vehicle, and each new pick turns it
  // on again.
  engine::render::renderSettings().setFog(true);
}

void GroundTextures::start() { ChangeRandomTextures(); }

void GroundTextures::ChangeRandomTextures() {
  const std::string* mats[] = {&mat1, &mat2, &mat3, &mat4, &mat5, &mat6};
  // pick gives 1 to 6, so the index runs from 0 to 5; the 6 must stay equal to the number of
  // entries in mats.
  useMaterial(*this, *mats[pick(6) - 1]);
}

void temp::start() {
  std::string sprite = engine::render::spriteFromTexture(tex);
  // When no sprite name comes back, the image keeps the picture it already had.
  if (img && !sprite.empty()) img->sprite = sprite;
}

void registerSkins() {
  auto& r = engine::core::registry();
  r.add<CarTexture>("CarTexture")
      .field("mat1", &CarTexture::mat1)
      .field("mat2", &CarTexture::mat2)
      .field("mat3", &CarTexture::mat3)
      .field("mat4", &CarTexture::mat4)
      .field("col1", &CarTexture::col1)
      .field("col2", &CarTexture::col2)
      .field("col3", &CarTexture::col3)
      .field("col4", &CarTexture::col4)
      .field("endPointCar", &CarTexture::endPointCar)
      .field("fan", &CarTexture::fan)
      .op("ChangeRandomTextures", &CarTexture::ChangeRandomTextures);
  r.add<GroundTextures>("GroundTextures")
      .field("mat1", &GroundTextures::mat1)
      .field("mat2", &GroundTextures::mat2)
      .field("mat3", &GroundTextures::mat3)
      .field("mat4", &GroundTextures::mat4)
      .field("mat5", &GroundTextures::mat5)
      .field("mat6", &GroundTextures::mat6)
      .op("ChangeRandomTextures", &GroundTextures::ChangeRandomTextures);
  r.add<temp>("temp").field("img", &temp::img).field("tex", &temp::tex);
}

}  // namespace game::garage
