#pragma once
// The commands of lorvane-machine. Each lives in its own <Name>Command.cpp and has one line in
// the table of main.cpp.
#include "tools/cli/Tool.h"

namespace lorvane::machine_tool {

const cli::Command& InitCommand();
const cli::Command& PathCommand();
const cli::Command& WinPathCommand();
const cli::Command& FolderCommand();
const cli::Command& DriveCommand();
const cli::Command& OpenCommand();
const cli::Command& LinksCommand();

}  // namespace lorvane::machine_tool
