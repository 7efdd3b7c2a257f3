#pragma once
// "reg": exports and queries the machine's registry.
#include "tools/lorvane-machine/Command.h"

namespace lorvane::machine_tool {

const Command& RegCommand();

}  // namespace lorvane::machine_tool
