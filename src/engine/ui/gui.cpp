/*
 * Collects labels into the running frame's list, which endFrame turns into the finished list that
 * lookups search. Both lists live in the current runtime's LabelStore service.
 */
#include "engine/ui/gui.hpp"

#include "engine/core/runtime.hpp"

namespace engine::ui::gui {

namespace {
LabelStore& store() { return core::Runtime::current().service<LabelStore>(); }
}  // namespace

void label(const Rect& rect, std::string_view text, const LabelStyle& style) {
  store().add({rect, std::string(text), style});
}

const std::vector<Label>& labels() { return store().shown(); }

const std::vector<Label>& framesLabels() { return store().current(); }

// The pointer refers into the finished list, so it must not be kept past the next endFrame or
// scene unload.
const Label* findLabel(std::string_view text) {
  for (const Label& l : labels())
    if (l.text == text) return &l;
  return nullptr;
}

bool labelShown(std::string_view text) { return findLabel(text) != nullptr; }

void LabelStore::endFrame() {
  shown_ = std::move(current_);
  // A moved-from vector has no promised contents, so the clear guarantees an empty start.
  current_.clear();
}

void LabelStore::sceneUnloading(core::Scene&) {
  current_.clear();
  shown_.clear();
}

}  // namespace engine::ui::gui
