#include "game/controls/button_index.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "game/controls/layout_keys.hpp"
#include "game/platform/platform.hpp"

namespace game::controls {

namespace {
GameObject* firstChild(GameObject* o) {
  if (!o) return nullptr;
  std::vector<GameObject*> kids = o->children();
  return kids.empty() ? nullptr : kids.front();
}
}  // namespace

// The delayed call is given by name, so the string has to follow any renaming of the method.
void buttonIndex::start() { invoke("DummySliders", kStandInDelay); }

// The first frame's sliders have started and stored their values by now: hiding the
// other pairs before it is drawn never shows them stacked.
void buttonIndex::lateUpdate() {
  if (standInShown_) return;
  standInShown_ = true;
  DummySliders();
}

void buttonIndex::hideSliders() {
  for (GameObject* s : AlphaSliders) setActive(s, false);
  for (GameObject* s : ScaleSliders) setActive(s, false);
}

void buttonIndex::showSliders(int number) {
  // A number outside a list yields null from entry(), which setActive() ignores, so a control
  // without sliders just shows none.
  setActive(entry(AlphaSliders, number), true);
  setActive(entry(ScaleSliders, number), true);
}

void buttonIndex::brakedown(int number) {
  i = number;
  hideSliders();
  for (GameObject* b : Buttons) setActive(firstChild(b), false);
  showSliders(number);
  // Leaving the default mode here also lets the layout sliders resume storing their values, since
  // their update() does nothing in any other mode.
  platform::setFloat(kChoiceKey, kPlayerMode);
}

void buttonIndex::brakeUp() { setActive(firstChild(&gameObject()), true); }

// Changes only what is visible: neither the selected control nor the stored mode is touched.
void buttonIndex::DummySliders() {
  hideSliders();
  showSliders(kStandInControl);
}

void registerButtonIndex() {
  engine::core::registry()
      .add<buttonIndex>("buttonIndex")
      .field("Buttons", &buttonIndex::Buttons)
      .field("AlphaSliders", &buttonIndex::AlphaSliders)
      .field("ScaleSliders", &buttonIndex::ScaleSliders)
      .op("brakedown", &buttonIndex::brakedown)
      .op("brakeUp", &buttonIndex::brakeUp)
      .op("DummySliders", &buttonIndex::DummySliders);
  engine::core::statics().add("buttonIndex.i", &buttonIndex::i, 0);
}

}  // namespace game::controls
