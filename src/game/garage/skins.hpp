// Random looks given when a scene starts: CarTexture puts one of four skins on a
// vehicle and colours two shared materials to match, GroundTextures one of six
// materials on a ground, and temp shows a texture as a UI picture.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {
class Image;
}

namespace game::garage {

class CarTexture : public engine::core::Component {
 public:
  // Material names.
  std::string mat1, mat2, mat3, mat4;
  engine::core::Color col1{1, 1, 1, 1}, col2{1, 1, 1, 1}, col3{1, 1, 1, 1}, col4{1, 1, 1, 1};
  std::string endPointCar, fan;

  void start() override;
  void ChangeRandomTextures();
};

class GroundTextures : public engine::core::Component {
 public:
  std::string mat1, mat2, mat3, mat4, mat5, mat6;

  void start() override;
  void ChangeRandomTextures();
};

class temp : public engine::core::Component {
 public:
  engine::ui::Image* img = nullptr;
  std::string tex;  // a texture name

  void start() override;
};

void registerSkins();

}  // namespace game::garage
