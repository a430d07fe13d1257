// Text: a line or block of text laid out in its rect. Not a hit target unless asked,
// so a button's caption never steals its button's press.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// "upper-left", "upper-center", ..., "lower-right".
std::optional<TextAnchor> textAnchorFromName(std::string_view name);
std::string_view textAnchorName(TextAnchor a);

class Text : public Graphic {
 public:
  Text();

  std::string text;
  std::string font;  // empty: the default font
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;

  std::string validate() const override;

 private:
  friend void registerText();
  std::string badAlignment_;
};

// Registers "Text" and its fields with the component registry.
void registerText();

}  // namespace engine::ui
