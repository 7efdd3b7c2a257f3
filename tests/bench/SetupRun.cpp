/*
 * Starts programs with posix_spawn, times them and reports how they ended. RunSetup prepares the
 * script and the log FIFO before the child starts, then alternates between draining log lines into
 * the result and asking whether the child has exited. TimeProgram just waits for its child, and
 * BuildPackage runs mkpackage through it. Both ways of running go through Spawn, with an
 * environment from Environment.
 */
#include "tests/bench/SetupRun.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace lorvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// This process's environment with the given entries added or replaced.
std::vector<std::string> Environment(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    // Compares only the part before '=', and drops an inherited entry that extra replaces, so the
    // child does not see two values for one name.
    if (!extra.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [key, value] : extra) env.push_back(key + "=" + value);
  return env;
}

// The pointers lead into the strings' own buffers, so the strings must stay alive and unchanged
// while they are used. The closing null is how posix_spawn finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts argv with its output discarded; -1 when it cannot be started.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args = Pointers(argv), envp = Pointers(env);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so argv[0] must be a path to the program, such as
  // "/bin/tar".
  const int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Takes the complete lines out of pending and notes when each was first seen.
void TakeLines(std::string& pending, SetupRun& run, double at) {
  for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
    // emplace leaves an existing key alone, so a line seen at 2.0 s and again at 3.0 s keeps 2.0.
    // An unfinished tail stays in pending until its newline arrives.
    run.seenAt.emplace(pending.substr(0, end), at);
    pending.erase(0, end + 1);
  }
}

}  // namespace

SetupRun RunSetup(const std::string& package, const std::vector<std::string>& script,
                  const std::filesystem::path& work, const std::filesystem::path& machine) {
  SetupRun run;
  std::filesystem::create_directories(work / "xdg");
  // The XDG specification wants the runtime directory open to its owner alone.
  std::filesystem::permissions(work / "xdg", std::filesystem::perms::owner_all);
  {
    // The inner block closes the stream, so the script is fully written before the child can read
    // it.
    std::ofstream lines(work / "script.txt");
    for (const std::string& line : script) lines << line << '\n';
  }
  const std::filesystem::path log = work / "ui.log";
  // A FIFO left by an earlier run in the same work folder would make mkfifo fail.
  std::filesystem::remove(log);
  if (mkfifo(log.c_str(), 0600) != 0) return run;
  // Without O_NONBLOCK this open would wait for a writer, and the only writer is the child, not
  // yet started.
  const int fd = open(log.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return run;

  const Clock::time_point start = Clock::now();
  const pid_t pid =
      Spawn({package}, Environment({{"LORVANE_MACHINE", machine.string()},
                                    {"LORVANE_UI_SCRIPT", (work / "script.txt").string()},
                                    {"LORVANE_UI_LOG", log.string()},
                                    {"QT_QPA_PLATFORM", "offscreen"},
                                    {"QT_LOGGING_RULES", "default.warning=false"},
                                    {"XDG_RUNTIME_DIR", (work / "xdg").string()}}));
  std::string pending;
  int status = 0;
  rusage usage{};
  bool exited = pid < 0;
  while (!exited) {
    pollfd wait{fd, POLLIN, 0};
    // The 50 ms limit lets the loop notice an exit even when no log line arrives.
    poll(&wait, 1, 50);
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      pending.append(buffer, static_cast<std::size_t>(got));
      TakeLines(pending, run, Since(start));
      continue;
    }
    // Reached only when the read gave nothing, so waiting output is taken, and timed, before the
    // exit is looked for.
    if (wait4(pid, &status, WNOHANG, &usage) == pid) {
      run.seconds = Since(start);
      exited = true;
    } else if (got == 0) {
      // Once a writer has closed the FIFO, poll returns at once; the pause keeps the loop from
      // spinning until the child exits.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // no writer yet, or gone
    }
  }
  // Lines written between the last read and the exit may still be in the FIFO; they are noted with
  // the exit time.
  for (char buffer[4096];;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(got));
  }
  TakeLines(pending, run, run.seconds);
  close(fd);
  if (pid >= 0 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.maxRssKiB = usage.ru_maxrss;
  return run;
}

double TimeProgram(const std::vector<std::string>& argv) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(argv, Environment({}));
  if (pid < 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = Since(start);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

std::vector<std::string> DefaultWalk() {
  return {"wait 12324",  "click 12324", "check 1001", "click 12324",
          "click 12324", "wait 12325",  "click 12325"};
}

bool BuildPackage(const std::filesystem::path& manifest, const std::filesystem::path& package) {
  if (TimeProgram({BENCH_MKPACKAGE, "build", manifest.string(), "-o", package.string(), "--stub",
                   BENCH_SETUP}) < 0) {
    return false;
  }
  // The package is itself the program that RunSetup starts, so it needs the execute bit; add keeps
  // its other permissions.
  std::filesystem::permissions(package, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  return true;
}

}  // namespace lorvane::bench
