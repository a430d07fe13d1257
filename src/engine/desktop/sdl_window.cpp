#include "engine/desktop/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/startup_clock.hpp"
#include "engine/desktop/gl.hpp"
#include "engine/desktop/window.hpp"
#include "engine/render/quality.hpp"

namespace engine::desktop {

namespace {

void requestContext(int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

std::string noDisplayMessage(const std::string& app, const std::string& reason) {
  return app + ": no display to open a window on (" + reason +
         ").\n  Play headless with --scenario FILE, or give the game a virtual display:\n"
         "  xvfb-run -s \"-screen 0 1280x720x24\" " +
         app + " ...";
}

SdlWindow::~SdlWindow() { close(); }

int SdlWindow::open(const WindowOptions& options, std::string& error) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Touch stays touch: the game reads fingers and the mouse apart.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = noDisplayMessage(options.appName, SDL_GetError());
    return kExitNoDisplay;
  }
  videoStarted_ = true;
  // SDL falls back to its off-screen driver when there is no display; a player would
  // see nothing, so only an explicit SDL_VIDEODRIVER may choose it.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(requested && std::strcmp(requested, driver) == 0)) {
    error = noDisplayMessage(options.appName, std::string("only SDL's ") + driver + " video driver is available");
    return kExitNoDisplay;
  }
  // The first context has no multisamples: a software renderer keeps it (each sample
  // would cost it the whole frame again); other renderers get the one the preset asks for.
  if (create(options, 0) && options.multisamples > 0 && !render::softwareRenderer(glRenderer_)) {
    destroy();
    if (!create(options, options.multisamples)) create(options, 0);
  }
  if (!window_ || !context_) {
    error = options.appName + ": OpenGL 3.3 is not available on this display (" + SDL_GetError() +
            ").\n  Update the graphics driver, or play headless with --scenario FILE.";
    return kExitNoDisplay;
  }
  SDL_ShowWindow(window_);
  vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  SDL_SetWindowMinimumSize(window_, 320, 180);
  if (options.fullscreen) toggleFullscreen();
  return kExitOk;
}

bool SdlWindow::create(const WindowOptions& options, int samples) {
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  const int width = options.width > 0 ? options.width : 1280, height = options.height > 0 ? options.height : 720;
  requestContext(samples);
  window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window_) core::startup::mark("window");
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (context_) core::startup::mark("GL context");
  if (!context_) {
    destroy();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  glRenderer_ = name ? name : "";
  multisamples_ = samples;
  return true;
}

void SdlWindow::destroy() {
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

void SdlWindow::close() {
  destroy();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoStarted_ = false;
}

// Full screen is a borderless window over the whole display, placed and sized by the
// game itself: SDL's desktop full screen asks the window manager, and without one the
// window keeps its size while SDL reports the display's, so the drawing would not fit.
void SdlWindow::toggleFullscreen() {
  if (fullscreen_) {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, restoreW_, restoreH_);
    SDL_SetWindowPosition(window_, restoreX_, restoreY_);
    fullscreen_ = false;
    return;
  }
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) return;
  SDL_GetWindowPosition(window_, &restoreX_, &restoreY_);
  SDL_GetWindowSize(window_, &restoreW_, &restoreH_);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  SDL_RaiseWindow(window_);
  fullscreen_ = true;
}

void SdlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }
void SdlWindow::windowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine::desktop
