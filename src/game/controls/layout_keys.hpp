// The stored arrangement of the ten on-screen controls: the key names, the layout
// mode and the looks every component of the subsystem gives a control. All keys are
// floats; a saved flag counts only at exactly 1.0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::core {
class GameObject;
}

namespace game::controls {

using engine::core::GameObject;

inline constexpr int kControlCount = 10;
// The default size, and the z scale of every control whatever its size.
inline constexpr float kDefaultScale = 0.4166667f;

// "Choice": 0 (or missing) the player's arrangement, 2 the default one.
inline constexpr const char* kChoiceKey = "Choice";
inline constexpr const char* kResetKey = "Reset";
inline constexpr float kPlayerMode = 0;
inline constexpr float kDefaultMode = 2;

// PREFIX followed by the control number as one digit ("ButtonX3", "t3").
std::string valueKey(std::string_view prefix, int control);
// PREFIX followed by the digit written twice ("ButtonX33", "t33").
std::string flagKey(std::string_view prefix, int control);

// Entry I of a list of objects, or null when I is outside it.
GameObject* entry(const std::vector<GameObject*>& list, int i);

float layoutMode();
// The flag of PREFIX for the control is stored as exactly 1.
bool flagged(std::string_view prefix, int control);

// The player's position, and the default position, of a control.
engine::core::Vec3 storedPosition(int control);
engine::core::Vec3 defaultPosition(int control);
void storePosition(int control, engine::core::Vec3 p);
void storeDefaultPosition(int control, engine::core::Vec3 p);

// A control's world position, with its rect laid out first so that a position set
// before the scene's first layout is not undone by it.
engine::core::Vec3 positionOf(GameObject& control);
void place(GameObject* control, engine::core::Vec3 p);
// Opacity: the image's colour becomes white with that alpha.
void setOpacity(GameObject* control, float alpha);
// Size: scale (size, size, kDefaultScale).
void setSize(GameObject* control, float size);
// Scale kDefaultScale on all three axes.
void setDefaultSize(GameObject* control);
// Opacity 1 and scale kDefaultScale on all three axes.
void setDefaultLook(GameObject* control);

}  // namespace game::controls
