// The driver's share of a window's memory: the game's own window (SDL, the OpenGL 3.3
// context as the game makes it, the same size) cleared and swapped for a number of
// frames with nothing else drawn, then its peak resident memory (VmHWM).
//
//   kerbside-empty-window [--frames N] [--size WxH]
//
// Prints "empty window: N frames, peak memory M MB (RENDERER)"; exits 2 without a display.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include "engine/desktop/desktop_loop.hpp"
#include "engine/desktop/sdl_window.hpp"
#include "engine/desktop/window.hpp"

int main(int argc, char** argv) {
  int frames = 120;
  engine::desktop::WindowOptions options;
  options.appName = "kerbside-empty-window";
  options.title = "empty window";
  options.vsync = false;
  // What the game asks for on its first start (the high preset); a software renderer keeps none.
  options.multisamples = 4;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--size") == 0) std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height);
  }
  engine::desktop::SdlWindow window;
  std::string error;
  if (const int code = window.open(options, error); code != engine::desktop::kExitOk) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return code;
  }
  for (int i = 0; i < frames; ++i) {
    int width = 0, height = 0;
    window.drawableSize(width, height);
    glViewport(0, 0, width, height);
    glClearColor(0.3f, 0.5f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window.swap();
  }
  std::printf("empty window: %d frames, peak memory %ld MB (%s)\n", frames, engine::desktop::peakMemoryKb() / 1024,
              window.glRenderer().c_str());
  window.close();
  return 0;
}
