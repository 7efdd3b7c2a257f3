#pragma once
// Runs the layer's test program under the automation: a script in, the log and the output out.
#include <map>
#include <string>
#include <vector>

namespace lorvane::test {

struct UiRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<std::string> log;  // lines of LORVANE_UI_LOG

  bool Logged(const std::string& line) const;
  // Position of a log line, -1 when absent.
  int LogIndex(const std::string& line) const;
  // The numbers of the first output line "NAME n1 n2 ..."; empty when there is none.
  std::vector<int> Printed(const std::string& name) const;
};

// Runs uidemo with `args`; `script` (lines joined by "\n") goes to LORVANE_UI_SCRIPT unless
// `scripted` is false. The machine is the test's (LORVANE_MACHINE as set).
UiRun RunUidemo(const std::vector<std::string>& args, const std::string& script,
                bool scripted = true, const std::map<std::string, std::string>& env = {});

}  // namespace lorvane::test
