// modeSelection: the mode choice "ModeSelection": parking, passenger transport, or
// back to the vehicle screen, each through the loading overlay.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace game::menus {

class modeSelection : public engine::core::Component {
 public:
  engine::core::GameObject* Loading = nullptr;

  void start() override;

  void selParking();
  void selCargo();
  void back();

 private:
  void leaveFor(const std::string& scene);
};

void registerModeSelection();

}  // namespace game::menus
