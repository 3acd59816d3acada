/*
 * Picks the parent folder for scratch files and later clears out the run folders whose process is
 * gone.
 */
#include "tools/scratch.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace tools {

std::string scratchRoot(const std::string& tag) {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  if (std::filesystem::is_directory(shm, ec) && ::access(shm.string().c_str(), W_OK) == 0)
    return (shm / tag).string();
  return (std::filesystem::temp_directory_path() / tag).string();
}

void tidyScratch(const std::string& root, bool own) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("run-", 0) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + 4, &end, 10);
    if (pid <= 0 || *end != '-') continue;
    const bool mine = pid == static_cast<long>(::getpid());
    // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH counts as
    // ended: a process of another user gives EPERM, so its folder stays.
    const bool ended = !mine && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    if ((mine && own) || ended) std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace tools
