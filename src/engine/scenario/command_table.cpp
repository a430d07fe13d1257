/*
 * Keeps the lookup tables behind scenario lines and builds the one table the process shares.
 * Registration stores by name and overwrites, so the last one for a name wins. Lookup returns a
 * pointer into the map, or null for an unknown word, which the caller must check.
 */
#include "engine/scenario/areas.hpp"
#include "engine/scenario/commands.hpp"

namespace engine::scenario {

void CommandTable::add(std::string name, Action action) { commands_[std::move(name)] = std::move(action); }

void CommandTable::addExpectation(std::string name, Condition condition) {
  expectations_[std::move(name)] = std::move(condition);
}

void CommandTable::addUnavailable(std::string name) {
  // The text is finished before name is moved from; the stored action keeps its own copy.
  std::string message = name + " is not available yet";
  add(std::move(name), [message](Context&, const Args&) { throw ScenarioError(message); });
}

void CommandTable::addUnavailableExpectation(std::string name) {
  std::string message = "expect " + name + " is not available yet";
  addExpectation(std::move(name), [message](Context&, const Args&) -> Check { throw ScenarioError(message); });
}

void CommandTable::addFreshRun(FreshRun hook) { freshRun_.push_back(std::move(hook)); }

const Action* CommandTable::command(std::string_view name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

const Condition* CommandTable::expectation(std::string_view name) const {
  auto it = expectations_.find(name);
  return it == expectations_.end() ? nullptr : &it->second;
}

void registerGameCommandSlots(CommandTable& table) {
  table.addUnavailable("drive");
  table.addUnavailable("autopilot");
  table.addUnavailableExpectation("steering");
}

CommandTable& commands() {
  // Built on the first call. Order matters where names repeat: the placeholder slots go in before
  // the later areas, so an area registering the same name replaces the placeholder.
  static CommandTable table = [] {
    CommandTable t;
    registerCoreCommands(t);
    registerCoreExpectations(t);
    registerGameCommandSlots(t);
    registerUiCommands(t);
    registerAudioCommands(t);
    registerAdsCommands(t);
    registerAppCommands(t);
    registerPhysicsCommands(t);
    registerObjectExpectations(t);
    return t;
  }();
  return table;
}

}  // namespace engine::scenario
