// Finding UI objects the way a player sees them: where an object is on the screen,
// whether it is on show, and which buttons a binding is wired to. Scenarios and
// tests use these to press what a player would press.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/reflection.hpp"

namespace engine::core {
class GameObject;
class Scene;
}  // namespace engine::core

namespace engine::ui {

class Button;

// The screen-pixel centre of the object's rect; none without a rect transform.
std::optional<core::Vec2> screenCentre(const core::GameObject& object);
// Active, on an active canvas, and with some of its rect on the screen.
bool onShow(const core::GameObject& object);
// Whether a bound argument is the one written as TEXT ("3", "2.5", "true", "Play").
bool argumentMatches(const core::OpArg& bound, std::string_view text);
// Buttons whose onClick, onDown or onUp call TYPE.OPERATION (with ARG when given),
// in scene-file order.
// Every button a finger could press now: interactable, enabled and on show, in file order.
std::vector<Button*> buttonsOnShow(const core::Scene& scene);
std::vector<Button*> buttonsBoundTo(const core::Scene& scene, std::string_view type, std::string_view operation,
                                    const std::optional<std::string>& arg = std::nullopt);

}  // namespace engine::ui
