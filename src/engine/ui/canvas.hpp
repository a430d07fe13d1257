// Canvas: the root of a tree of UI objects drawn over the 3D view, in screen pixels
// with the origin at the bottom-left. Switching the canvas object off takes the whole
// tree away (drawing and pointer events). Canvases draw by sort order, lowest first;
// equal orders in scene-file order. A canvas inside another draws inline with its
// parent unless it overrides the sorting.
#pragma once

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

class Canvas : public core::Component {
 public:
  int sortOrder = 0;
  bool overrideSorting = false;
  // With a reference resolution the canvas scales its units to the screen: 0 matches
  // the width, 1 the height, between them a blend (logarithmic, as phones need).
  // Zero keeps one unit per pixel.
  core::Vec2 referenceResolution{0, 0};
  float matchWidthOrHeight = 0;
  // Instead of the blend: the smaller of the width and height scales, so the whole
  // reference screen fits inside any window shape (a HUD anchored to its edges keeps
  // its elements apart in portrait too).
  bool expand = false;

  // Not inside another canvas: its rect is the screen.
  bool isRoot() const;
  // Draws as its own layer (a root, or a nested canvas that overrides the sorting).
  bool isLayer() const { return isRoot() || overrideSorting; }
  // The layer whose sort order this canvas draws with.
  const Canvas& layer() const;
  // Pixels per canvas unit.
  float scaleFactor() const;
  // The canvas rect in its own space (centred on its position), in canvas units.
  Rect rect() const;
  // Puts a root canvas's transform at the screen's centre with its scale factor.
  void layout() const;

  std::string validate() const override;
  void onEnable() override;
  void onDisable() override;

 private:
  const Canvas* parentCanvas() const;
  mutable const Canvas* parentCanvas_ = nullptr;
  mutable std::uint64_t linksVersion_ = ~std::uint64_t{0};
};

// Registers "Canvas" and its fields with the component registry.
void registerCanvas();

}  // namespace engine::ui
