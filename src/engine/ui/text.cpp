/*
 * Defines the Text graphic's defaults, its check and its registered fields. The alignment travels
 * as a name: the setter turns it into a TextAnchor, and a name it does not know waits in
 * badAlignment_ until validate() reports it.
 */
#include "engine/ui/text.hpp"

#include <array>
#include <string>

#include "engine/core/reflection.hpp"

namespace engine::ui {

namespace {
// Row by row from the top, in TextAnchor order: the index is the enum value, so "middle-center" at
// 4 is MiddleCenter.
constexpr std::array<std::string_view, 9> kAnchorNames = {"upper-left",  "upper-center",  "upper-right",
                                                          "middle-left", "middle-center", "middle-right",
                                                          "lower-left",  "lower-center",  "lower-right"};
}

std::optional<TextAnchor> textAnchorFromName(std::string_view name) {
  for (size_t i = 0; i < kAnchorNames.size(); ++i)
    if (kAnchorNames[i] == name) return static_cast<TextAnchor>(i);
  return std::nullopt;
}

std::string_view textAnchorName(TextAnchor a) { return kAnchorNames[static_cast<size_t>(a)]; }

Text::Text() {
  // Both members are inherited, so they are set in the body; a derived class cannot name them in
  // its initializer list.
  raycastTarget = false;
  color = {0.2f, 0.2f, 0.2f, 1};
}

std::string Text::validate() const {
  if (!badAlignment_.empty())
    return "a text's alignment \"" + badAlignment_ + "\" is none of upper-left ... lower-right";
  if (fontSize <= 0) return "a text's fontSize must be above 0, not " + std::to_string(fontSize);
  return {};
}

void registerText() {
  auto b = core::registry().add<Text>("Text");
  graphicFields(b);
  b.field("text", &Text::text)
      .field("font", &Text::font)
      .field("fontSize", &Text::fontSize)
      .field(core::computedField<Text>(
          "alignment", core::FieldKind::Text,
          [](Text& t, const core::FieldValue& v) {
            auto a = textAnchorFromName(v.s);
            t.badAlignment_ = a ? "" : v.s;
            if (a) t.alignment = *a;
          },
          [](const Text& t, core::FieldValue& v) { v.s = std::string(textAnchorName(t.alignment)); }));
}

}  // namespace engine::ui
