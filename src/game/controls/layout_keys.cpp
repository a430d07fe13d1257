/*
 * Translates between control numbers, float keys in the platform's storage and the look of the
 * control objects. The layout components go through these helpers for both reading and writing, so
 * the key format and the scale rules are decided in one place. The functions that take a control
 * pointer accept null, which lets callers pass the result of entry() straight on.
 */
#include "game/controls/layout_keys.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/platform/platform.hpp"

namespace game::controls {

namespace {
// Valid for 0 to 9 only; 10 would give ':' and a key that no valid control number produces.
char digit(int control) { return static_cast<char>('0' + control); }
}  // namespace

std::string valueKey(std::string_view prefix, int control) {
  std::string k(prefix);
  k += digit(control);
  return k;
}

std::string flagKey(std::string_view prefix, int control) {
  std::string k = valueKey(prefix, control);
  k += digit(control);
  return k;
}

// The sign is tested before the cast, because a negative index would turn into a huge unsigned
// number.
GameObject* entry(const std::vector<GameObject*>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
}

float layoutMode() { return platform::getFloat(kChoiceKey); }

bool flagged(std::string_view prefix, int control) { return platform::getFloat(flagKey(prefix, control)) == 1.0f; }

engine::core::Vec3 storedPosition(int control) {
  return {platform::getFloat(valueKey("ButtonX", control)), platform::getFloat(valueKey("ButtonY", control)),
          platform::getFloat(valueKey("ButtonZ", control))};
}

engine::core::Vec3 defaultPosition(int control) {
  return {platform::getFloat(valueKey("ButtonRX", control)), platform::getFloat(valueKey("ButtonRY", control)),
          platform::getFloat(valueKey("ButtonRZ", control))};
}

// One flag under the "ButtonX" prefix vouches for all three coordinates; it is written after them.
// For control 3 the keys are "ButtonX3", "ButtonY3", "ButtonZ3" and then "ButtonX33".
void storePosition(int control, engine::core::Vec3 p) {
  platform::setFloat(valueKey("ButtonX", control), p.x);
  platform::setFloat(valueKey("ButtonY", control), p.y);
  platform::setFloat(valueKey("ButtonZ", control), p.z);
  platform::setFloat(flagKey("ButtonX", control), 1);
}

// Writes no flag per control; the single Reset key, set by buttonReset after its loop, stands for
// all of them.
void storeDefaultPosition(int control, engine::core::Vec3 p) {
  platform::setFloat(valueKey("ButtonRX", control), p.x);
  platform::setFloat(valueKey("ButtonRY", control), p.y);
  platform::setFloat(valueKey("ButtonRZ", control), p.z);
}

engine::core::Vec3 positionOf(GameObject& control) {
  if (auto* rt = control.getComponent<engine::ui::RectTransform>()) rt->layout();
  return control.transform().position();
}

// The layout has to run before the position is set, otherwise a first layout coming later would
// move the control back.
void place(GameObject* control, engine::core::Vec3 p) {
  if (!control) return;
  if (auto* rt = control->getComponent<engine::ui::RectTransform>()) rt->layout();
  control->transform().setPosition(p);
}

// Any tint the image had is replaced, not just its alpha. An object without an Image is left
// alone.
void setOpacity(GameObject* control, float alpha) {
  if (!control) return;
  if (auto* image = control->getComponent<engine::ui::Image>()) image->color = {1, 1, 1, alpha};
}

void setSize(GameObject* control, float size) {
  if (control) control->transform().setLocalScale({size, size, kDefaultScale});
}

void setDefaultSize(GameObject* control) {
  if (control) control->transform().setLocalScale({kDefaultScale, kDefaultScale, kDefaultScale});
}

void setDefaultLook(GameObject* control) {
  setDefaultSize(control);
  setOpacity(control, 1);
}

}  // namespace game::controls
