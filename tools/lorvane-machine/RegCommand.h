#pragma once
// "reg": exports and queries the machine's registry.
#include "tools/cli/Tool.h"

namespace lorvane::machine_tool {

const cli::Command& RegCommand();

}  // namespace lorvane::machine_tool
