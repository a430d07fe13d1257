/*
 * Converts fill methods to and from their scene-file names, bounds the fill amount and registers
 * the image's fields. Loading a field never fails here: an unknown method name is stored, and
 * validate reports it later.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/reflection.hpp"

namespace engine::ui {

namespace {
// Indexed by the enum's value, so the order must match FillMethod.
constexpr std::array<std::string_view, 4> kFillNames = {"none", "horizontal", "vertical", "radial360"};
}

std::optional<FillMethod> fillMethodFromName(std::string_view name) {
  for (size_t i = 0; i < kFillNames.size(); ++i)
    if (kFillNames[i] == name) return static_cast<FillMethod>(i);
  return std::nullopt;
}

std::string_view fillMethodName(FillMethod m) { return kFillNames[static_cast<size_t>(m)]; }

// NaN is caught first because clamp would let it through; it becomes 0, an empty fill.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

std::string Image::validate() const {
  if (!badFillMethod_.empty())
    return "an image's fillMethod \"" + badFillMethod_ + "\" is none of none, horizontal, vertical, radial360";
  // Radial fills start from one of four sides, edge fills from one of two: origin 2 passes for
  // radial360 but fails for horizontal. Without a fill the origin is not checked.
  int origins = fillMethod == FillMethod::Radial360 ? 4 : 2;
  if (fillMethod != FillMethod::None && (fillOrigin < 0 || fillOrigin >= origins))
    return "an image's fillOrigin " + std::to_string(fillOrigin) + " does not exist for fill method " +
           std::string(fillMethodName(fillMethod));
  return {};
}

void registerImage() {
  auto b = core::registry().add<Image>("Image");
  graphicFields(b);
  b.field("sprite", &Image::sprite)
      .field("sliced", &Image::sliced)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillClockwise", &Image::fillClockwise)
      .field(core::computedField<Image>(
          "fillAmount", core::FieldKind::Float, [](Image& i, const core::FieldValue& v) { i.setFillAmount(v.f); },
          [](const Image& i, core::FieldValue& v) { v.f = i.fillAmount(); }))
      .field(core::computedField<Image>(
          "fillMethod", core::FieldKind::Text,
          [](Image& i, const core::FieldValue& v) {
            auto m = fillMethodFromName(v.s);
            // A valid name also clears an earlier bad one; a bad name leaves the current method as
            // it was.
            i.badFillMethod_ = m ? "" : v.s;
            if (m) i.fillMethod = *m;
          },
          [](const Image& i, core::FieldValue& v) { v.s = std::string(fillMethodName(i.fillMethod)); }));
}

}  // namespace engine::ui
