#pragma once
// A host program started with posix_spawn from an argument vector (never through a shell),
// in a chosen working folder, with this process's environment.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace lorvane::shell {

class ChildProcess {
 public:
  // Starts program with argv (argv[0] included); fails with the system's reason when it cannot
  // be started, the working folder included (a missing folder, no permission). extraEnvironment
  // ("NAME=value") is added to the child's environment, in place of variables of the same names.
  static Result<ChildProcess> Start(const std::filesystem::path& program,
                                    const std::vector<std::string>& argv,
                                    const std::filesystem::path& workingFolder = {},
                                    const std::vector<std::string>& extraEnvironment = {});

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) = delete;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A child not waited for is left running; it is reaped by a later Start.
  ~ChildProcess();

  pid_t Pid() const { return pid_; }
  // Waits without a time limit; the exit status (128 + signal when killed).
  int Wait();

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  pid_t pid_ = -1;
};

}  // namespace lorvane::shell
