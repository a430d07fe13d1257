// Button: runs its bindings (from the scene file) and listeners (from code) when
// pressed (onDown), let go (onUp) and clicked (onClick). A button that is not
// interactable still takes the hit, so nothing beneath it gets the press, but does
// nothing. Several pointers may hold it at once; it is held while any does.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/reflection.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine::ui {

class Button : public core::Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  bool interactable = true;
  std::vector<core::Binding> onClick;
  std::vector<core::Binding> onDown;
  std::vector<core::Binding> onUp;

  void addClickListener(std::function<void()> fn) { clickListeners_.push_back(std::move(fn)); }
  void addDownListener(std::function<void()> fn) { downListeners_.push_back(std::move(fn)); }
  void addUpListener(std::function<void()> fn) { upListeners_.push_back(std::move(fn)); }

  bool held() const { return !heldBy_.empty(); }
  // Draws the button pressed while ON, as a held finger does, without pressing it: a
  // key that does the button's job shows which button it is.
  void showPressed(bool on) { shownPressed_ = on; }
  // The multiplier the drawing applies to the button's own image.
  core::Color tint() const;

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerClick(const PointerEvent& e) override;
  // A hidden button lets go of its pointers without running its release bindings, and
  // no longer shows pressed.
  void onDisable() override;

 private:
  void fire(const std::vector<core::Binding>& bindings, const std::vector<std::function<void()>>& listeners,
            const char* what);
  std::vector<int> heldBy_;
  bool shownPressed_ = false;
  std::vector<std::function<void()>> clickListeners_, downListeners_, upListeners_;
};

// Runs bindings in order; a failing one is logged with OWNER's path and WHAT, and the
// rest still run.
void runBindings(const std::vector<core::Binding>& bindings, const core::GameObject& owner, const char* what);

// Registers "Button" and its fields with the component registry.
void registerButton();

}  // namespace engine::ui
