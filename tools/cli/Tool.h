#pragma once
// A command-line tool made of commands ("mkpackage build ...", "lorvane-machine path ..."):
// one help layout, one form of error message and one set of exit statuses for every tool.
#include <span>
#include <string>
#include <string_view>

#include "tools/cli/Arguments.h"

namespace lorvane::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the command could not do its work; a message says why
inline constexpr int kExitUsage = 2;

struct Command {
  std::string_view name;
  std::string_view usage;    // what follows the name, e.g. "MANIFEST -o PACKAGE [--stub PATH]"
  std::string_view summary;  // one line, for the command list and under the usage line
  std::string_view help;     // the rest of COMMAND --help
  Syntax syntax;
  // Runs with the parsed arguments; returns the exit status. A UsageError it throws is bad
  // usage; any other exception is a failure named by the command.
  int (*run)(const Arguments& args);
};

struct Tool {
  std::string_view name;
  std::string_view about;  // the paragraph under the usage line of --help
  std::span<const Command* const> commands;
};

// Runs the command that argv[1] names; also answers --help, help and --version.
int RunTool(const Tool& tool, int argc, char** argv);

// For a command whose first argument names an action ("reg export"): runs that action of
// actions with the rest of args, under parent (the command's name). An unknown action is a
// UsageError.
int RunAction(std::string_view parent, std::span<const Command* const> actions,
              std::span<const std::string> args);

// Prints "<tool>: <what>: <why>" on standard error; returns kExitFailed.
int Fail(std::string_view what, std::string_view why);

}  // namespace lorvane::cli
