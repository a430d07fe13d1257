/*
 * Starts an opener program per address and remembers its process id, so that later calls and the
 * destructor can collect those that have ended.
 */
#include "engine/services/url_launcher.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine::services {

SpawnLauncher::SpawnLauncher(std::vector<std::string> command) : command_(std::move(command)) {}

SpawnLauncher::~SpawnLauncher() { reap(false); }

std::string SpawnLauncher::launch(const std::string& address) {
  reap(false);
  if (command_.empty()) return "no opener program";
  std::vector<std::string> args = command_;
  args.push_back(address);
  std::vector<char*> argv;
  // The pointers lead into args, which must be complete by now and stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) return command_.front() + ": " + std::strerror(rc);
  running_.push_back(pid);
  return {};
}

void SpawnLauncher::reap(bool wait) {
  for (size_t i = 0; i < running_.size();) {
    int status = 0;
    pid_t r = waitpid(running_[i], &status, wait ? 0 : WNOHANG);
    // Still running or interrupted: keep it for later. Other results drop the entry, and i then
    // already names the next one.
    if (r == 0 || (r < 0 && errno == EINTR)) {
      ++i;
      continue;
    }
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace engine::services
