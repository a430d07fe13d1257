#include "app/cli.hpp"

#include <cstdio>
#include <cstring>

namespace app {

int run(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("kerbside %s\n", KERB_VERSION);
      return 0;
    }
  return 0;
}

}  // namespace app
