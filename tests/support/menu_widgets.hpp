// Small helpers for menu tests: widgets put on an object, and which objects of a list
// are active in their own right, for one comparison per list.
#pragma once

#include <vector>

#include "engine/core/gameobject.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace test_support {

inline std::vector<bool> activeStates(const std::vector<engine::core::GameObject*>& list) {
  std::vector<bool> out;
  for (const engine::core::GameObject* o : list) out.push_back(o->activeSelf());
  return out;
}

// The index of the one active object of the list; -1 when none or several are.
inline int onlyActive(const std::vector<engine::core::GameObject*>& list) {
  int on = -1;
  for (size_t k = 0; k < list.size(); ++k) {
    if (!list[k]->activeSelf()) continue;
    if (on != -1) return -1;
    on = static_cast<int>(k);
  }
  return on;
}

inline engine::ui::Text& addText(engine::core::GameObject& o) { return o.addComponent<engine::ui::Text>(); }

inline engine::ui::Button& addButton(engine::core::GameObject& o, bool interactable) {
  auto& b = o.addComponent<engine::ui::Button>();
  b.interactable = interactable;
  return b;
}

}  // namespace test_support
