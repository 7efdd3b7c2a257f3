#pragma once
// The three base folders that install paths are built on.
#include <string>

namespace lorvane::setup {

struct InstallFolders {
  std::string windows;  // no trailing backslash unless a drive root
  std::string system;   // the same
  std::string install;  // ends with a backslash
};

// The machine's Windows and system folders with the given install folder.
InstallFolders MachineInstallFolders(std::string installFolder);

}  // namespace lorvane::setup
