/*
 * Checks the random looks of cars and ground and the sprite made from a texture.
 * ChangeRandomTextures() puts one of the component's named materials on the object's mesh
 * renderer, and the tests read that name back. A car's choice also colours two materials shared by
 * name, so several cars write to the same place and the last one wins.
 */
#include "game/garage/skins.hpp"

#include <set>

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "support/menu_scene.hpp"

namespace garage_test {

using engine::core::GameObject;
using game::garage::CarTexture;
using game::garage::GroundTextures;

class SkinsTest : public menu_test::MenuScene {
 protected:
  std::string sceneName() const override { return "routeLevel"; }
  int sceneIndex() const override { return 10; }

  CarTexture& car(const std::string& name) {
    GameObject& o = object(name);
    // material() uses the renderer without a null check, so every object it is asked about needs
    // one.
    o.addComponent<engine::render::MeshRenderer>();
    auto& c = o.addComponent<CarTexture>();
    c.mat1 = "route_skin_red";
    c.mat2 = "route_skin_blue";
    c.mat3 = "route_skin_yellow";
    c.mat4 = "route_skin_green";
    // Each colour belongs to the skin of the same number; the colour test relies on this pairing.
    c.col1 = {1, 0, 0, 1};
    c.col2 = {0, 0, 1, 1};
    c.col3 = {1, 1, 0, 1};
    c.col4 = {0, 1, 0, 1};
    c.endPointCar = "route_endpoint";
    c.fan = "route_fan";
    return c;
  }
  static std::string material(const engine::core::Component& c) {
    return c.getComponent<engine::render::MeshRenderer>()->sharedMaterial().name;
  }
};

TEST_F(SkinsTest, EverySkinAndGroundTurnsUpAndNothingElse) {
  auto& c = car("Car");
  GameObject& ground = object("Ground");
  ground.addComponent<engine::render::MeshRenderer>();
  auto& g = ground.addComponent<GroundTextures>();
  const std::vector<std::string> grounds = {"g1", "g2", "g3", "g4", "g5", "g6"};
  g.mat1 = grounds[0];
  g.mat2 = grounds[1];
  g.mat3 = grounds[2];
  g.mat4 = grounds[3];
  g.mat5 = grounds[4];
  g.mat6 = grounds[5];
  start();
  frames(1);
  EXPECT_TRUE(engine::render::renderSettings().fog());
  std::set<std::string> skins, looks;
  // With four skins and six grounds, 200 even draws practically never miss one. Comparing whole
  // sets also catches a name that should not appear.
  for (int i = 0; i < 200; ++i) {
    c.ChangeRandomTextures();
    g.ChangeRandomTextures();
    skins.insert(material(c));
    looks.insert(material(g));
  }
  EXPECT_EQ(skins,
            (std::set<std::string>{"route_skin_red", "route_skin_blue", "route_skin_yellow", "route_skin_green"}));
  EXPECT_EQ(looks, std::set<std::string>(grounds.begin(), grounds.end()));
}

TEST_F(SkinsTest, TheSharedMaterialsTakeTheColourOfTheSkinChosenLast) {
  // This car writes to the same shared materials, so the colours checked below must come from the
  // second car and not from this one.
  car("First");
  auto& last = car("Last");
  start();
  frames(1);
  const std::vector<std::string> mats = {last.mat1, last.mat2, last.mat3, last.mat4};
  const std::vector<engine::core::Color> cols = {last.col1, last.col2, last.col3, last.col4};
  // The skin is random, so its index is found from the material in use. An unknown name would give
  // 4, which the assertion stops before cols is indexed.
  size_t k = static_cast<size_t>(std::find(mats.begin(), mats.end(), material(last)) - mats.begin());
  ASSERT_LT(k, 4u);
  for (const char* shared : {"route_endpoint", "route_fan"}) {
    engine::core::Color got = engine::render::sharedMaterial(shared).color;
    EXPECT_EQ(got.r, cols[k].r) << shared;
    EXPECT_EQ(got.g, cols[k].g) << shared;
    EXPECT_EQ(got.b, cols[k].b) << shared;
  }
}

TEST_F(SkinsTest, TempShowsTheTextureAsTheWholeSprite) {
  GameObject& o = object("Picture");
  auto& img = o.addComponent<engine::ui::Image>();
  auto& t = o.addComponent<game::garage::temp>();
  t.img = &img;
  t.tex = "icon_coin";
  start();
  frames(1);
  EXPECT_EQ(img.sprite, "icon_coin");
  const engine::render::Sprite* s = engine::render::sprites().find("icon_coin");
  // Stops the test here if no sprite was registered, since the lines below follow the pointer.
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->pivot.x, 0.5f);
  EXPECT_EQ(s->pixelsPerUnit, 100);
  EXPECT_EQ(s->rect.x, 0);
}

}  // namespace garage_test
