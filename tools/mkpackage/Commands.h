#pragma once
// The commands of mkpackage, one file each (<Name>Command.cpp) and one line in main.cpp's table.
#include "tools/cli/Tool.h"

namespace lorvane::mkpackage {

const cli::Command& BuildCommand();
const cli::Command& ShowCommand();
const cli::Command& CatCommand();
const cli::Command& ExtractCommand();
const cli::Command& VerifyCommand();

}  // namespace lorvane::mkpackage
