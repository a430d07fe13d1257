/*
 * Couples a slider to one visual property of a control, with the derived types supplying how a
 * value is applied and what the default is. In the player's mode start() loads the saved value
 * into the slider, and update() then applies and stores the slider's value every frame.
 */
#include "game/controls/layout_slider.hpp"

#include "engine/core/reflection.hpp"
#include "engine/ui/slider.hpp"
#include "game/controls/layout_keys.hpp"
#include "game/platform/platform.hpp"

namespace game::controls {

void LayoutSlider::start() {
  if (layoutMode() != kPlayerMode) {
    applyDefault();
    platform::log(nothingLine());
    return;
  }
  // The slider must take the saved value before the first update(), which would otherwise store
  // the slider's scene value over it.
  if (!flagged(prefix(), j) || !volume) return;
  const std::string key = valueKey(prefix(), j);
  // A flag without its value falls back to the alpha field. The value is read back from the
  // slider, so what is applied is what the slider actually holds.
  volume->setValue(platform::hasKey(key) ? platform::getFloat(key) : alpha);
  apply(volume->value());
}

void LayoutSlider::update() {
  if (layoutMode() != kPlayerMode || !volume) return;
  alpha = volume->value();
  apply(alpha);
  platform::setFloat(valueKey(prefix(), j), alpha);
  platform::setFloat(flagKey(prefix(), j), 1);
}

// The control number becomes a single digit in the keys, hence the limit; an empty string means
// the setting is valid.
std::string LayoutSlider::validate() const {
  if (j < 0 || j >= kControlCount) return "a layout slider's j must be a control number from 0 to 9";
  return {};
}

void buttonAlpha::apply(float value) const { setOpacity(btn, value); }
void buttonAlpha::applyDefault() const { setOpacity(btn, 1); }

void buttonScale::apply(float value) const { setSize(btn, value); }
void buttonScale::applyDefault() const { setDefaultSize(btn); }

namespace {
// The fields belong to the base class, so one template registers both slider types with the same
// set.
template <class T>
void registerSlider(const char* name) {
  engine::core::registry()
      .add<T>(name)
      .field("alpha", &LayoutSlider::alpha)
      .field("volume", &LayoutSlider::volume)
      .field("btn", &LayoutSlider::btn)
      .field("j", &LayoutSlider::j);
}
}  // namespace

void registerLayoutSliders() {
  registerSlider<buttonAlpha>("buttonAlpha");
  registerSlider<buttonScale>("buttonScale");
}

}  // namespace game::controls
