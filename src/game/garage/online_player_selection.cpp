/*
 * SelectRandomAi starts load, which draws the opponent first, plays the fixed frames of kRun and
 * only then shows the drawn portrait and name. The name comes from AiNames, which start fills, and
 * goes to both the label and the run-wide AiPlayerName. The player's own label is refreshed
 * separately on each fixed update. Instance refers to the panel that woke last.
 */
#include "game/garage/online_player_selection.hpp"

#include <array>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/display_name.hpp"
#include "game/platform/platform.hpp"

namespace game::garage {

namespace {

constexpr double kPortraitSeconds = 0.15;
// Characters of the player's name that fit its label.
constexpr std::size_t kNameCharacters = 18;

// The fixed run of portraits before the pick: each shows one portrait of its group of
// four and hides the group's others; the first of each group also hides the other group.
struct Frame {
  int shown;
  int groupFirst;
  bool hideOtherGroup;
};
// Nine frames of 0.15 seconds make a run of about 1.35 seconds; portrait 2 comes up twice.
constexpr std::array<Frame, 9> kRun{{{0, 0, true},
                                     {2, 0, false},
                                     {1, 0, false},
                                     {3, 0, false},
                                     {2, 0, false},
                                     {4, 4, true},
                                     {5, 4, false},
                                     {6, 4, false},
                                     {7, 4, false}}};

}  // namespace

const std::vector<std::string>& opponentNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> names{"Zorvel",  "Pimra",   "Dalquin", "Yesho",
                                              "Brannoc", "Fennoth", "Morkas",  "Ulvie"};
  return names;
}

void OnlinePlayerSelection::awake() { Instance = this; }

void OnlinePlayerSelection::onDestroy() {
  // The next scene's panel replaces it; until then nothing may reach a destroyed one.
  if (Instance == this) Instance = nullptr;
}

void OnlinePlayerSelection::start() {
  // Replaces whatever the registered field AiNames held before.
  AiNames = opponentNames();
  showPlayerName();
}

// Reads the stored name again on each fixed step, so a name changed while the panel is open
// appears without a notification.
void OnlinePlayerSelection::fixedUpdate() { showPlayerName(); }

void OnlinePlayerSelection::showPlayerName() {
  if (PlayerName) PlayerName->text = displayName(game::platform::getString("player"), kNameCharacters);
}

void OnlinePlayerSelection::SelectRandomAi() { startRoutine(load()); }

void OnlinePlayerSelection::setPortrait(int index, bool on) {
  if (index >= 0 && static_cast<size_t>(index) < AiPlayers.size() && AiPlayers[static_cast<size_t>(index)])
    AiPlayers[static_cast<size_t>(index)]->setActive(on);
}

// groupFirst must be 0 or 4, so that 4 - groupFirst is the start of the other group: 0 hides
// portraits 4 to 7, and 4 hides 0 to 3.
void OnlinePlayerSelection::showPortrait(int shown, int groupFirst, bool hideOtherGroup) {
  if (hideOtherGroup)
    for (int k = 0; k < 4; ++k) setPortrait(4 - groupFirst + k, false);
  setPortrait(shown, true);
  for (int k = groupFirst; k < groupFirst + 4; ++k)
    if (k != shown) setPortrait(k, false);
}

engine::core::Routine OnlinePlayerSelection::load() {
  // The upper bound is exclusive, so pick is 1 to 8 and pick - 1 is a valid index into eight
  // entries. Drawing before the run does not affect the frames, which are the same for every pick.
  int pick = engine::core::runtime().random().range(1, 9);
  for (const Frame& f : kRun) {
    showPortrait(f.shown, f.groupFirst, f.hideOtherGroup);
    co_await engine::core::seconds(kPortraitSeconds);
  }
  // The last frame leaves portrait 7 on; without this it would stay beside the picked one.
  // Portraits 0 to 3 are already off since the first frame of the second group.
  for (int k = 4; k < 8; ++k) setPortrait(k, false);
  setPortrait(pick - 1, true);
  auto entry = static_cast<size_t>(pick - 1);
  // With no label or no such entry, AiPlayerName keeps its earlier value as well, since it is set
  // only together with the label.
  if (AiName && entry < AiNames.size()) {
    AiName->text = AiNames[entry];
    AiPlayerName = AiName->text;
  }
}

void registerOnlinePlayerSelection() {
  engine::core::registry()
      .add<OnlinePlayerSelection>("OnlinePlayerSelection")
      .field("AiPlayers", &OnlinePlayerSelection::AiPlayers)
      .field("AiNames", &OnlinePlayerSelection::AiNames)
      .field("PlayerName", &OnlinePlayerSelection::PlayerName)
      .field("AiName", &OnlinePlayerSelection::AiName)
      .op("SelectRandomAi", &OnlinePlayerSelection::SelectRandomAi)
      .routine("load", &OnlinePlayerSelection::load);
  engine::core::statics().add("OnlinePlayerSelection.AiPlayerName", &OnlinePlayerSelection::AiPlayerName,
                              std::string{});
  engine::core::statics().addReference("OnlinePlayerSelection.Instance", &OnlinePlayerSelection::Instance);
  engine::core::registry().addConstant("OnlinePlayerSelection.names", opponentNames());
}

}  // namespace game::garage
