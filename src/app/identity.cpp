/*
 * Fills in the window's name and title, and turns benchmark on only when KERBSIDE_BENCH is exactly
 * "1".
 */
#include "app/identity.hpp"

#include <cstdlib>
#include <string_view>

namespace app {

engine::desktop::WindowOptions defaultWindowOptions() {
  engine::desktop::WindowOptions options;
  options.appName = kAppName;
  options.title = kAppTitle;
  const char* bench = std::getenv("KERBSIDE_BENCH");
  options.benchmark = bench && std::string_view(bench) == "1";
  return options;
}

}  // namespace app
