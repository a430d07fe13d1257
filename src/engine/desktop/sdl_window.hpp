// The SDL window and its OpenGL 3.3 core context, high-DPI aware and resizable.
#pragma once

#include <string>

struct SDL_Window;

namespace engine::desktop {

struct WindowOptions;

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window; on failure returns the exit code (kExitNoDisplay when there is no
  // display or no OpenGL 3.3) and fills error with what to tell the player.
  int open(const WindowOptions& options, std::string& error);
  void close();

  void toggleFullscreen();
  // The drawable size in pixels (larger than the window's size on a high-DPI screen).
  void drawableSize(int& width, int& height) const;
  // The window's size in screen coordinates, in which mouse events arrive.
  void windowSize(int& width, int& height) const;
  void swap();
  SDL_Window* handle() const { return window_; }
  bool vsync() const { return vsync_; }
  const std::string& glRenderer() const { return glRenderer_; }
  // The multisamples the window's drawing has.
  int multisamples() const { return multisamples_; }

 private:
  // The window (hidden) and its context with SAMPLES multisamples; false when either fails.
  bool create(const WindowOptions& options, int samples);
  void destroy();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
  bool videoStarted_ = false;
  bool fullscreen_ = false;
  int multisamples_ = 0;
  int restoreX_ = 0, restoreY_ = 0, restoreW_ = 1280, restoreH_ = 720;  // the window before full screen
  std::string glRenderer_;
};

// The text shown when no display can be opened.
std::string noDisplayMessage(const std::string& app, const std::string& reason);

}  // namespace engine::desktop
