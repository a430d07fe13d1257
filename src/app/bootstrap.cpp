#include "app/bootstrap.hpp"

#include "engine/animation/animation_module.hpp"
#include "engine/audio/audio.hpp"
#include "engine/content/scene_switch.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/render.hpp"
#include "engine/services/path_follower.hpp"
#include "engine/ui/register.hpp"
#include "game/all/register.hpp"

namespace app {

void registerEverything() {
  static const bool done = [] {
    engine::content::registerComponents();
    engine::physics::registerComponents();
    engine::ui::registerComponents();
    engine::audio::registerComponents();
    engine::animation::registerComponents();
    engine::render::registerComponents();
    engine::services::registerPathFollower();
    game::registerAll();
    return true;
  }();
  (void)done;
}

}  // namespace app
