#pragma once
// Runs a program of the layer as a process under the UI automation: the script's lines in,
// the UI log's lines and what the program printed out.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"

namespace lorvane::test {

struct AutomatedRun {
  ProgramResult result;
  std::vector<std::string> log;  // lines of the UI log
};

// The files of a run in dir: the script, the UI log (AutomatedUiLog(dir), removed before the
// run) and the runtime folder xdg. Offscreen (or the platform that QT_QPA_PLATFORM names),
// Qt's warnings off; env entries are added.
AutomatedRun RunAutomated(const std::filesystem::path& dir, const std::string& program,
                          const std::vector<std::string>& script,
                          const std::vector<std::string>& args = {},
                          const std::map<std::string, std::string>& env = {});

std::filesystem::path AutomatedUiLog(const std::filesystem::path& dir);

}  // namespace lorvane::test
