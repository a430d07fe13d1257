/*
 * Refreshes the damage bar and the markers every frame from state held elsewhere: the hit counter
 * in triger and the positions of tagged vehicles. Nothing is cached, so a change shows at the next
 * update.
 */
#include "game/transport/guidance.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/transport/trigger_handler.hpp"

namespace game::transport {

// Slider and fill are each optional. At 3 the fill keeps the colour it has, so going back up to 3
// does not undo yellow or red.
void showHitsLeft(int hitsLeft, engine::ui::Slider* slider, GameObject* fillarea) {
  auto* fill = fillarea ? fillarea->getComponent<engine::ui::Image>() : nullptr;
  switch (hitsLeft) {
    case 3:
      if (slider) slider->setValue(3);
      break;
    case 2:
      if (slider) slider->setValue(2);
      if (fill) fill->color = {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
      break;
    case 1:
      if (slider) slider->setValue(1);
      if (fill) fill->color = {1, 0, 0, 1};
      break;
    default:
      break;
  }
}

void HealthBar::update() { showHitsLeft(triger::Cont, HealthBarslider, fillarea); }

// A target at (10, 2, 5) puts the marker at (10, 299.7, 5). Without a target it stays where it
// was.
void GuidanceMarker::follow(GameObject* target) {
  if (!target) return;
  engine::core::Vec3 p = target->transform().position();
  transform().setPosition({p.x, kHeight, p.z});
}

// The search by tag replaces whatever the registered field held.
void TractorPoint::start() { Bus = scene().findWithTag("Player"); }
void TractorPointAi::start() { BusAI = scene().findWithTag("ai"); }

void registerGuidance() {
  auto& r = engine::core::registry();
  r.add<HealthBar>("HealthBar")
      .field("HealthBarslider", &HealthBar::HealthBarslider)
      .field("fillarea", &HealthBar::fillarea);
  r.add<TractorPoint>("TractorPoint").field("Bus", &TractorPoint::Bus);
  r.add<TractorPointAi>("TractorPointAi").field("BusAI", &TractorPointAi::BusAI);
}

}  // namespace game::transport
