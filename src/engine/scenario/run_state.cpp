/*
 * Opens a content folder as the source of a runtime's scenes and holds a failed scene's reason
 * until it is taken.
 */
#include "engine/scenario/run_state.hpp"

#include "engine/core/runtime.hpp"

namespace engine::scenario {

void RunState::useContent(core::Runtime& rt, const std::filesystem::path& dir) {
  content_.reset();
  contentError_.clear();
  content_ = content::ContentFolder::open(dir, contentError_);
  if (!content_) return;
  content::install(rt, *content_);
  rt.scenes().setFactory([this](const std::string& name, int, std::string& error) {
    auto scene = content_->load(name, error);
    if (!scene) loadFailure_ = error;
    return scene;
  });
}

std::string RunState::takeLoadFailure() {
  std::string out = std::move(loadFailure_);
  // A moved-from string has no specified value; clearing it keeps one failure from being reported
  // twice.
  loadFailure_.clear();
  return out;
}

}  // namespace engine::scenario
