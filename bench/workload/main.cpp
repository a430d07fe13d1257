// kerbside-workload [--cars N]: runs the benchmark workload once, prints its report
// line last, and exits 0 when every reference value holds, 1 when one does not.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "alloc_count.hpp"
#include "workload.hpp"

namespace {

double nowSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Milliseconds since the process was started. A launcher may give the start time in
// KERB_LAUNCH_NS (nanoseconds, the realtime clock); otherwise the kernel's start time
// of the process is used, which counts in 10 ms ticks.
double msSinceLaunch() {
  // The variable has to be compared with the realtime clock, while the kernel's value below counts
  // from boot and needs the boottime clock.
  if (const char* launch = std::getenv("KERB_LAUNCH_NS"))
    return (nowSeconds(CLOCK_REALTIME) - std::strtod(launch, nullptr) * 1e-9) * 1e3;
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // The second field is the program name in brackets and may itself hold spaces or brackets, so
  // splitting starts after the last closing one, at field 3.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  // Field 22 is the start time in clock ticks since boot. With 100 ticks a second, 12345 means
  // 123.45 s, so a boottime clock at 123.50 s gives 50 ms.
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22)
      return (nowSeconds(CLOCK_BOOTTIME) - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1e3;
  return 0;
}

// Returns 2, which keeps a bad command line apart from the 1 of a failed reference value.
int usage() {
  std::fprintf(stderr, "usage: kerbside-workload [--cars N] [--engine-force F] [--steering RAD]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bench::workload::Config config;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Options come in pairs, so a last argument without a value ends here, whatever its name.
    if (i + 1 >= argc) return usage();
    char* end = nullptr;
    const char* value = argv[++i];
    if (arg == "--cars") {
      long n = std::strtol(value, &end, 10);
      if (*end || n < 0 || n > 2000) {
        std::fprintf(stderr, "kerbside-workload: --cars takes 0 to 2000, not '%s'\n", value);
        return 2;
      }
      config.cars = static_cast<int>(n);
    } else if (arg == "--engine-force") {
      config.engineForcePerRearWheel = std::strtof(value, &end);
    } else if (arg == "--steering") {
      config.steering = std::strtof(value, &end);
    } else {
      return usage();
    }
    // The number parsers leave end at the first character they could not use, so a value such as
    // 1.5x is refused instead of being read as 1.5.
    if (*end) return usage();
  }

  bench::workload::Workload w(config);
  // Read once the constructor has built the world and before run plays a frame, so the build is
  // part of this time.
  double firstFrameMs = msSinceLaunch();
  std::uint64_t steadyStart = 0, steadyEnd = 0;
  // run calls this with true when the warm-up is over and with false at the end, so the difference
  // leaves out building and warming up.
  bench::workload::Result r =
      w.run([&](bool start) { (start ? steadyStart : steadyEnd) = bench::workload::allocations(); });
  std::uint64_t steadyAllocations = steadyEnd - steadyStart;
  // run does not fill this field, so it has to be set before the report line is made.
  r.firstFrameMs = firstFrameMs;

  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  std::printf("engine force per rear wheel %.1f N, steering %.4f rad, start (%.2f, %.4f, %.2f)\n",
              config.engineForcePerRearWheel, config.steering, config.start.x, config.start.y, config.start.z);
  std::printf("circle centre (%.2f, %.2f), enters per trigger:", r.centreX, r.centreZ);
  for (int e : r.entersPerTrigger) std::printf(" %d", e);
  std::printf("\nbodies inside a trigger at the end %d\n", r.insideAtEnd);
  std::printf("heap allocations in steps 1000..%d: %llu\n", r.steps,
              static_cast<unsigned long long>(steadyAllocations));
  std::printf("peak resident memory %ld KiB\n", ru.ru_maxrss);
  std::vector<std::string> bad = bench::workload::check(r);
  for (const std::string& b : bad) std::printf("%s\n", b.c_str());
  std::printf("%s\n", bench::workload::reportLine(r, bad.empty()).c_str());
  return bad.empty() ? 0 : 1;
}
