// lorvane-machine: administers the machine (creates it, maps paths, lists folders and drives).
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/lorvane-machine/Command.h"
#include "tools/lorvane-machine/RegCommand.h"

namespace lorvane::machine_tool {
namespace {

// The commands, one line each.
const Command* const kCommands[] = {
    &InitCommand(),
    &PathCommand(),
    &WinPathCommand(),
    &FolderCommand(),
    &DriveCommand(),
    &RegCommand(),
    &OpenCommand(),
    &LinksCommand(),
};

void PrintUsage(std::ostream& out) {
  out << "Usage: lorvane-machine COMMAND [ARGS...]\n"
         "The machine is the folder named by LORVANE_MACHINE, else\n"
         "$XDG_DATA_HOME/lorvane/machine; it is created on first use.\n\nCommands:\n";
  for (const Command* command : kCommands) {
    std::string line = "  " + std::string(command->name) + " " + std::string(command->usage);
    line.resize(std::max<std::size_t>(line.size() + 1, 34), ' ');
    out << line << command->summary << "\n";
  }
  out << "\nlorvane-machine COMMAND --help describes one command.\n";
}

void PrintHelp(const Command& command) {
  std::cout << "Usage: lorvane-machine " << command.name << " " << command.usage << "\n"
            << command.summary << "\n\n"
            << command.help;
}

int RunCommand(const Command& command, const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    PrintHelp(command);
    return kExitOk;
  }
  if (args.size() < command.minArgs || args.size() > command.maxArgs) {
    std::cerr << "Usage: lorvane-machine " << command.name << " " << command.usage << "\n";
    return kExitBadUsage;
  }
  try {
    return command.run(args);
  } catch (const std::exception& e) {
    return BadInput(e.what());
  }
}

int Main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(std::cerr);
    return kExitBadUsage;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  for (const Command* command : kCommands) {
    if (command->name == name) return RunCommand(*command, {argv + 2, argv + argc});
  }
  std::cerr << "lorvane-machine: unknown command \"" << name << "\"\n";
  PrintUsage(std::cerr);
  return kExitBadUsage;
}

}  // namespace
}  // namespace lorvane::machine_tool

int main(int argc, char** argv) { return lorvane::machine_tool::Main(argc, argv); }
