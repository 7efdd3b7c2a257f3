#pragma once
// One subcommand of lorvane-machine. Each lives in its own <Name>Command.cpp and has one line
// in the table of main.cpp.
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::machine_tool {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitBadUsage = 2;

struct Command {
  std::string_view name;
  std::string_view usage;    // arguments, e.g. "WINPATH"
  std::string_view summary;  // one line for the command list
  std::string_view help;     // the rest of --help
  std::size_t minArgs;
  std::size_t maxArgs;
  // Runs with the arguments after the command's name; returns the exit status.
  int (*run)(const std::vector<std::string>& args);
};

// Prints "lorvane-machine: <message>" on standard error and returns kExitBadInput.
int BadInput(std::string_view message);

const Command& InitCommand();
const Command& PathCommand();
const Command& WinPathCommand();
const Command& FolderCommand();
const Command& DriveCommand();
const Command& OpenCommand();
const Command& LinksCommand();

}  // namespace lorvane::machine_tool
