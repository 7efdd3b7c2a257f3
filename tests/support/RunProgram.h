#pragma once
// Runs a built program as a process and collects what it printed.
#include <map>
#include <string>
#include <vector>

namespace lorvane::test {

struct ProgramResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Path of a program in build/bin.
std::string BinPath(const std::string& program);

// Runs program (a path) with args; env entries are added to (or replace in) this process's
// environment. stdinText is fed to its standard input.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env = {},
                         const std::string& stdinText = {});

}  // namespace lorvane::test
