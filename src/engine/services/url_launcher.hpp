// Hands an address to the system's opener. The address is always one argument of a
// spawned program, never text for a shell, so no character in it can run a command.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine::services {

class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  // Starts opening ADDRESS: empty when started, else what went wrong.
  virtual std::string launch(const std::string& address) = 0;
};

// Spawns COMMAND (by default xdg-open, looked up on PATH) with the address appended as
// its last argument, and does not wait for it.
class SpawnLauncher : public UrlLauncher {
 public:
  explicit SpawnLauncher(std::vector<std::string> command = {"xdg-open"});
  ~SpawnLauncher() override;
  std::string launch(const std::string& address) override;
  // Collects finished openers; with WAIT, waits for all of them.
  void reap(bool wait);

 private:
  std::vector<std::string> command_;
  std::vector<pid_t> running_;
};

}  // namespace engine::services
