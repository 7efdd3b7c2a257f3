/*
 * Reports refused input on standard error and returns kExitBadInput as exit status.
 */
#include <iostream>

#include "tools/lorvane-machine/Command.h"

namespace lorvane::machine_tool {

int BadInput(std::string_view message) {
  std::cerr << "lorvane-machine: " << message << "\n";
  return kExitBadInput;
}

}  // namespace lorvane::machine_tool
