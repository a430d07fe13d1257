/*
 * Keeps the stored preset and the three marks in step: choose() writes the number and showChosen()
 * reads it back, as it also does on each enabling.
 */
#include "game/menus/quality_choice.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/render/quality.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

namespace p = game::platform;
using engine::render::Quality;

void QualityChoice::onEnable() { showChosen(); }

void QualityChoice::choose(int preset) {
  // The number passes through qualityFromStored() first, so what is stored is the value of a
  // Quality and not the raw argument.
  p::setInt(engine::render::kQualityKey, static_cast<int>(engine::render::qualityFromStored(true, preset)));
  showChosen();
}

void QualityChoice::showChosen() {
  const char* key = engine::render::kQualityKey;
  // hasKey() goes along because 0 is a real choice, Low, and has to be told apart from nothing
  // stored.
  const Quality chosen = engine::render::qualityFromStored(p::hasKey(key), p::getInt(key));
  const std::pair<engine::core::GameObject*, Quality> marks[] = {
      {LowMark, Quality::Low}, {MediumMark, Quality::Medium}, {HighMark, Quality::High}};
  for (const auto& [mark, quality] : marks)
    if (mark) mark->setActive(quality == chosen);
}

void registerQualityChoice() {
  engine::core::registry()
      .add<QualityChoice>("QualityChoice")
      .field("LowMark", &QualityChoice::LowMark)
      .field("MediumMark", &QualityChoice::MediumMark)
      .field("HighMark", &QualityChoice::HighMark)
      .op("choose", &QualityChoice::choose);
}

}  // namespace game::menus
