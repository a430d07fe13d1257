// Image: a sprite (or a plain colour when the sprite name is empty) filling its rect.
// Fill shows a part of it: horizontal and vertical from an edge (origin 0 left/bottom,
// 1 right/top), radial360 round the centre starting at the bottom (0), right (1),
// top (2) or left (3). A sliced image stretches the sprite's middle and keeps its
// borders (nine-slice panels).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// "none", "horizontal", "vertical", "radial360".
std::optional<FillMethod> fillMethodFromName(std::string_view name);
std::string_view fillMethodName(FillMethod m);

class Image : public Graphic {
 public:
  std::string sprite;
  bool sliced = false;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0 to 1.
  void setFillAmount(float amount);

  std::string validate() const override;

 private:
  friend void registerImage();
  float fillAmount_ = 1;
  std::string badFillMethod_;  // a fill method name a scene file gave that does not exist
};

// Registers "Image" and its fields with the component registry.
void registerImage();

}  // namespace engine::ui
