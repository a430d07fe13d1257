/*
 * Runs the game modules' registrations from one place: art, components, the input map, key and
 * focus handling, and at the end the vehicle scenario commands and the invariants expectation.
 * Several modules use the same function name, registerComponents, so the namespace in each call
 * tells them apart.
 */
#include "game/all/register.hpp"

#include "game/all/invariants.hpp"
#include "game/art/register.hpp"
#include "game/audio_ads/register.hpp"
#include "game/controls/register.hpp"
#include "game/garage/register.hpp"
#include "game/menus/register.hpp"
#include "game/parking/register.hpp"
#include "game/platform/input_map.hpp"
#include "game/platform/key_shortcut.hpp"
#include "game/platform/keyboard_focus.hpp"
#include "game/route/register.hpp"
#include "game/transport/register.hpp"
#include "game/vehicle/register.hpp"

namespace game {

void registerAll() {
  art::registerArt();
  menus::registerComponents();
  platform::installInputMap();
  platform::registerKeyShortcut();
  platform::registerKeyboardFocus();
  transport::registerComponents();
  audio_ads::registerComponents();
  vehicle::registerComponents();
  parking::registerComponents();
  route::registerComponents();
  garage::registerComponents();
  controls::registerComponents();
  vehicle::registerScenarioCommands();
  registerInvariants();
}

}  // namespace game
