// The areas of scenario commands, one file each, all registered on the first use of
// commands(). Each adds its commands, its expectations and its fresh-run set-up.
#pragma once

#include "engine/scenario/commands.hpp"

namespace engine::scenario {

// Loading, frames, waits, stored settings, run-wide fields, objects, the log, time,
// application events (core_commands.cpp).
void registerCoreCommands(CommandTable& table);
// Scenes, objects, stored settings, run-wide fields, time and the log
// (core_expectations.cpp).
void registerCoreExpectations(CommandTable& table);
// Pointer, keys, tilt, widgets and immediate-mode labels (ui_commands.cpp).
void registerUiCommands(CommandTable& table);
// Instance fields, renderers' materials and path followers (object_expectations.cpp).
void registerObjectExpectations(CommandTable& table);
// Listener, sources, animators, animations and fog (audio_commands.cpp).
void registerAudioCommands(CommandTable& table);
// The advertising service (ads_commands.cpp).
void registerAdsCommands(CommandTable& table);
// Clock, culture, screen, opened addresses, quitting (app_commands.cpp).
void registerAppCommands(CommandTable& table);
// Injected trigger and collision events, rigid bodies (physics_commands.cpp).
void registerPhysicsCommands(CommandTable& table);
// What the game adds from src/game at start-up; until then it is not available.
void registerGameCommandSlots(CommandTable& table);

}  // namespace engine::scenario
