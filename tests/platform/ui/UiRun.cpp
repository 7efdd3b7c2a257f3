/*
 * Runs the demo program in a temporary directory and copies its exit code, output and log into a
 * UiRun. RunUidemo passes the log and script paths to the program through the environment, then
 * reads the log once the program has ended. The query methods search only those copies: the log by
 * exact whole line, the output by name.
 */
#include "tests/platform/ui/UiRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/RunProgram.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {

bool UiRun::Logged(const std::string& line) const { return LogIndex(line) >= 0; }

int UiRun::LogIndex(const std::string& line) const {
  auto it = std::find(log.begin(), log.end(), line);
  return it == log.end() ? -1 : static_cast<int>(it - log.begin());
}

std::vector<int> UiRun::Printed(const std::string& name) const {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // The added space makes the whole name match: "edit" does not pick up "editor 5".
    if (line.rfind(name + " ", 0) != 0) continue;
    std::istringstream fields(line.substr(name.size()));
    std::vector<int> numbers;
    // Reading stops at the first field that is no number, so "a 1 2 x 3" gives 1 and 2.
    for (int n; fields >> n;) numbers.push_back(n);
    return numbers;
  }
  return {};
}

UiRun RunUidemo(const std::vector<std::string>& args, const std::string& script, bool scripted,
                const std::map<std::string, std::string>& env) {
  TempDir dir;
  auto scriptPath = dir.Path() / "script.txt";
  auto logPath = dir.Path() / "log.txt";
  auto runtime = dir.Path() / "runtime";
  std::filesystem::create_directory(runtime);
  // The XDG convention wants the runtime directory open to its owner alone, whatever the umask
  // made of it.
  chmod(runtime.c_str(), 0700);
  // The entries set below replace any of the same name in `env`.
  std::map<std::string, std::string> all = env;
  all["LORVANE_UI_LOG"] = logPath.string();
  all["XDG_RUNTIME_DIR"] = runtime.string();
  if (scripted) {
    TestMachine::WriteHostFile(scriptPath, script + "\n");
    all["LORVANE_UI_SCRIPT"] = scriptPath.string();
  }
  ProgramResult result = RunProgram(UIDEMO, args, all);
  UiRun run{result.exitCode, result.out, result.err, {}};
  std::ifstream in(logPath);
  for (std::string line; std::getline(in, line);) run.log.push_back(line);
  return run;
}

}  // namespace lorvane::test
