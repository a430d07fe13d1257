/*
 * Gathers the control components' register functions behind one call; a component added to this
 * subsystem needs its header and its call here to be registered along with the rest.
 */
#include "game/controls/register.hpp"

#include "game/controls/button_index.hpp"
#include "game/controls/button_reset.hpp"
#include "game/controls/buttonset.hpp"
#include "game/controls/buttonset_game_play.hpp"
#include "game/controls/layout_slider.hpp"
#include "game/controls/mousedrag.hpp"
#include "game/controls/rot_object.hpp"

namespace game::controls {

void registerComponents() {
  registerButtonset();
  registerButtonIndex();
  registerMousedrag();
  registerLayoutSliders();
  registerButtonReset();
  registerButtonsetGamePlay();
  registerRotObjects();
}

}  // namespace game::controls
