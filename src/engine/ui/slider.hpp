// Slider: a value between min and max that the player sets by pressing or dragging
// along it. The value is always within the range (rounded with whole numbers); the
// fill rect stretches from the start to the value and the handle sits at the value.
// The track is the handle's parent rect (or the fill's parent, or the slider's own).
// onValueChanged runs when the value changes; a binding without an argument gets the
// new value when its operation takes a number.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/reflection.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
// "left-to-right", "right-to-left", "bottom-to-top", "top-to-bottom".
std::optional<SliderDirection> sliderDirectionFromName(std::string_view name);
std::string_view sliderDirectionName(SliderDirection d);

class Slider : public core::Component, public PointerDownHandler, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  std::vector<core::Binding> onValueChanged;

  float value() const;
  // Clamps (and rounds), moves the fill and handle, and tells the listeners on a change.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t);
  void addValueListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }

  // The value under a screen point, as a press there would set it.
  float valueAt(core::Vec2 screenPoint) const;
  // The screen point on the track that stands for V.
  core::Vec2 screenPointFor(float v) const;

  void awake() override;
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  bool useDragThreshold() const override { return false; }
  std::string validate() const override;

 private:
  friend void registerSlider();
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateVisuals() const;
  RectTransform* track() const;
  bool horizontal() const;
  bool reversed() const;
  float trackFraction(core::Vec2 screenPoint) const;

  float value_ = 0;
  std::optional<float> grabOffset_;  // pressing on the handle keeps it under the finger
  std::vector<std::function<void(float)>> listeners_;
  std::string badDirection_;
};

// Registers "Slider" and its fields with the component registry.
void registerSlider();

}  // namespace engine::ui
