#pragma once
// The commands of lorvane-machine. Each lives in its own <Name>Command.cpp and has one line in
// the table of main.cpp.
#include <string_view>

#include "tools/cli/Tool.h"

namespace lorvane::machine_tool {

// Why an argument (UTF-8) cannot be taken: the machine's names and texts are GBK.
inline constexpr std::string_view kNotGbk = "has characters that GBK cannot hold";

const cli::Command& InitCommand();
const cli::Command& PathCommand();
const cli::Command& WinPathCommand();
const cli::Command& FolderCommand();
const cli::Command& DriveCommand();
const cli::Command& OpenCommand();
const cli::Command& LinksCommand();

}  // namespace lorvane::machine_tool
