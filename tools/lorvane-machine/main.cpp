// lorvane-machine: administers the machine (creates it, maps paths, lists folders and drives).
#include "tools/cli/Tool.h"
#include "tools/lorvane-machine/Command.h"
#include "tools/lorvane-machine/RegCommand.h"

namespace lorvane::machine_tool {
namespace {

// The commands come from functions holding local statics, so they are built when this table asks
// for them, whatever order the source files are initialized in.
const cli::Command* const kCommands[] = {
    &InitCommand(),  &PathCommand(), &WinPathCommand(), &FolderCommand(),
    &DriveCommand(), &RegCommand(),  &OpenCommand(),    &LinksCommand(),
};

// Must stay below kCommands: objects in one file are initialized from top to bottom.
const cli::Tool kTool{"lorvane-machine",
                      "Administers the machine: the folder named by LORVANE_MACHINE, else\n"
                      "$XDG_DATA_HOME/lorvane/machine; it is created on first use.",
                      kCommands};

}  // namespace
}  // namespace lorvane::machine_tool

int main(int argc, char** argv) {
  return lorvane::cli::RunTool(lorvane::machine_tool::kTool, argc, argv);
}
