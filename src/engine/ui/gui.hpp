// Immediate-mode labels: a behaviour's onGUI calls gui::label every frame it wants
// the text shown; the labels of the last finished frame are what gets drawn (and what
// scenarios read). A label's rect is in screen pixels from the top-left corner, +Y
// down, as immediate-mode labels are placed (unlike rect transforms).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui::gui {

struct LabelStyle {
  // The immediate-mode skin's size: its labels' small rects are sized for it, and at 24 a
  // 50-pixel label broke its words into pieces.
  int fontSize = 13;
  core::Color color{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  std::string font;
};

struct Label {
  Rect rect;
  std::string text;
  LabelStyle style;
};

void label(const Rect& rect, std::string_view text, const LabelStyle& style = {});
// The labels drawn in the last finished frame.
const std::vector<Label>& labels();
// The labels of the frame in progress, for the screen pass that draws them.
const std::vector<Label>& framesLabels();
bool labelShown(std::string_view text);
// The first label of the last finished frame with that text, or null.
const Label* findLabel(std::string_view text);

class LabelStore : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Ui; }
  void add(Label l) { current_.push_back(std::move(l)); }
  const std::vector<Label>& shown() const { return shown_; }
  const std::vector<Label>& current() const { return current_; }
  void endFrame() override;
  void sceneUnloading(core::Scene&) override;

 private:
  std::vector<Label> current_;
  std::vector<Label> shown_;
};

}  // namespace engine::ui::gui
