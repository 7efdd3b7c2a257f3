/*
 * Pairs the current machine's Windows and system folders with an install folder, which is moved in
 * unchanged.
 */
#include "setup/install/InstallFolders.h"

#include <utility>

#include "platform/fs/Machine.h"

namespace lorvane::setup {

InstallFolders MachineInstallFolders(std::string installFolder) {
  const fs::Machine& machine = fs::Machine::Current();
  return InstallFolders{machine.WindowsFolder(), machine.SystemFolder(), std::move(installFolder)};
}

}  // namespace lorvane::setup
