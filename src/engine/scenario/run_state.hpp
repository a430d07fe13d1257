// What the runner keeps for the file being played, as a service of its runtime so a
// fresh run starts without it: the content folder, a scene that failed to load and
// what shows the frames.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/content.hpp"
#include "engine/core/service.hpp"

namespace engine::core {
class Runtime;
}

namespace engine::scenario {

class Presenter;

class RunState : public core::Service {
 public:
  // Points the run's scene manager at DIR; a missing or malformed build list is kept
  // as the reason a later `load` cannot be done.
  void useContent(core::Runtime& rt, const std::filesystem::path& dir);
  const std::optional<content::ContentFolder>& content() const { return content_; }
  const std::string& contentError() const { return contentError_; }

  // A scene file that failed to load during the last frame (the reason, with its file
  // and JSON path); taking it clears it.
  std::string takeLoadFailure();

  // The window the frames are drawn in; null headless.
  void setPresenter(Presenter* presenter) { presenter_ = presenter; }
  Presenter* presenter() const { return presenter_; }
  // True the first time only: a headless run says once that it saves no screenshots.
  bool firstHeadlessScreenshot() { return !headlessShotNoted_ && (headlessShotNoted_ = true); }

 private:
  Presenter* presenter_ = nullptr;
  bool headlessShotNoted_ = false;
  std::optional<content::ContentFolder> content_;
  std::string contentError_;
  std::string loadFailure_;
};

}  // namespace engine::scenario
