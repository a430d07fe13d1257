/*
 * Runs the registration function of each engine module from one place, so callers need not know
 * the modules.
 */
#include "engine/scenario/engine_components.hpp"

#include "engine/animation/animation_module.hpp"
#include "engine/audio/audio.hpp"
#include "engine/content/scene_switch.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/render.hpp"
#include "engine/services/path_follower.hpp"
#include "engine/ui/register.hpp"

namespace engine::scenario {

void registerEngineComponents() {
  // The initializer of a local static runs on the first call and not again once it has completed;
  // concurrent callers wait for it.
  static const bool done = [] {
    content::registerComponents();
    physics::registerComponents();
    ui::registerComponents();
    audio::registerComponents();
    animation::registerComponents();
    render::registerComponents();
    services::registerPathFollower();
    return true;
  }();
  (void)done;
}

}  // namespace engine::scenario
