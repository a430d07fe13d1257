// buttonAlpha and buttonScale: the opacity and size sliders of one control on the
// layout screen. At start each shows its control's saved value (mode 0) or gives the
// control the default look (any other mode); while its slider is shown in mode 0 it
// applies the slider's value to the control and stores it, on every frame.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace engine::ui {
class Slider;
}

namespace game::controls {

class LayoutSlider : public engine::core::Component {
 public:
  // The value used when the saved flag is set but the value is missing; afterwards
  // the slider's last value.
  float alpha = 0;
  engine::ui::Slider* volume = nullptr;
  engine::core::GameObject* btn = nullptr;
  int j = 0;

  void start() override;
  void update() override;
  std::string validate() const override;

 protected:
  // "t" for opacity, "s" for size.
  virtual const char* prefix() const = 0;
  virtual const char* nothingLine() const = 0;
  virtual void apply(float value) const = 0;
  virtual void applyDefault() const = 0;
};

class buttonAlpha : public LayoutSlider {
 protected:
  const char* prefix() const override { return "t"; }
  const char* nothingLine() const override { return "NothingAlpha"; }
  void apply(float value) const override;
  void applyDefault() const override;
};

class buttonScale : public LayoutSlider {
 protected:
  const char* prefix() const override { return "s"; }
  const char* nothingLine() const override { return "NothingScaleing"; }
  void apply(float value) const override;
  void applyDefault() const override;
};

void registerLayoutSliders();

}  // namespace game::controls
