/*
 * Starts host programs with posix_spawn and collects their exit statuses. A ChildProcess owns its
 * pid until Wait reaps it or a move hands it on; a pid still owned at destruction goes to a list
 * shared by the whole process. Each Start first clears the ended children from that list, so the
 * destructor never has to block.
 */
#include "platform/shell/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

extern char** environ;

namespace lorvane::shell {
namespace {

// Children that were left running, reaped when they have ended so they do not linger.
std::vector<pid_t>& Unwaited() {
  static std::vector<pid_t> pids;
  return pids;
}

void ReapEnded() {
  auto& pids = Unwaited();
  // With WNOHANG, 0 means still running and keeps the pid; a reaped child gives its pid and an
  // unknown one gives -1, and both are dropped.
  std::erase_if(pids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// posix_spawn attributes and file actions, destroyed on scope exit.
class SpawnSetup {
 public:
  SpawnSetup() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnSetup() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  // 0, or the error number.
  int ChangeFolder(const std::filesystem::path& folder) {
    return posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str());
  }
  const posix_spawn_file_actions_t* Actions() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// This process's environment with extra in place of the variables it names.
std::vector<char*> ChildEnvironment(const std::vector<std::string>& extra) {
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& x) {
      const std::size_t equals = x.find('=');
      // Compares the names up to the first equals sign, so an extra "HOME=/x" displaces
      // "HOME=/root" but not "HOMEPAGE=y".
      return entry.substr(0, entry.find('=')) == std::string_view(x).substr(0, equals);
    });
    if (!replaced) env.push_back(*e);
  }
  // The list holds pointers into extra and environ, not copies, so both must stay unchanged until
  // the spawn call is done.
  for (const std::string& x : extra) env.push_back(const_cast<char*>(x.c_str()));
  env.push_back(nullptr);
  return env;
}

}  // namespace

Result<ChildProcess> ChildProcess::Start(const std::filesystem::path& program,
                                         const std::vector<std::string>& argv,
                                         const std::filesystem::path& workingFolder,
                                         const std::vector<std::string>& extraEnvironment) {
  ReapEnded();
  // posix_spawn and its file actions give their error number rather than set errno.
  auto failed = [&](int error) {
    return Failed("cannot start " + program.string() + ": " + std::strerror(error), error);
  };
  SpawnSetup setup;
  // Without a folder no action is added, and the child starts in this process's current folder.
  if (!workingFolder.empty()) {
    if (const int error = setup.ChangeFolder(workingFolder); error != 0) return failed(error);
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  std::vector<char*> env = ChildEnvironment(extraEnvironment);
  if (const int error =
          posix_spawn(&pid, program.c_str(), setup.Actions(), nullptr, args.data(), env.data());
      error != 0)
    return failed(error);
  return ChildProcess(pid);
}

// The source is left with -1, so its destructor does not queue a pid that now belongs to the new
// object.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) Unwaited().push_back(pid_);
}

int ChildProcess::Wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  pid_t rc;
  do {
    // A signal handler can interrupt the wait, which is then simply begun again.
    rc = waitpid(pid_, &status, 0);
  } while (rc < 0 && errno == EINTR);
  // Cleared even on failure, so the destructor does not queue the pid and a second Wait returns -1
  // at once.
  pid_ = -1;
  if (rc < 0) return -1;
  // A child killed by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace lorvane::shell
