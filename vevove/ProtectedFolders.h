#pragma once
// Folders that a tree removal never takes away, whatever a log or a chosen path says: every
// drive's root, the Windows, system and temporary folders, Program Files, the profile and each
// of its special folders, and every folder that holds one of them. Compared by their real
// host folders, so another name for the same place (another case, "..", a link, the host
// drive Z:) is caught as well.
#include <filesystem>
#include <string_view>
#include <vector>

namespace lorvane::vevove {

class ProtectedFolders {
 public:
  // The folders of the current machine.
  static ProtectedFolders OfMachine();

  // True when the Windows folder is, or holds, a protected folder; also when it cannot be
  // mapped to a host folder at all.
  bool Covers(std::string_view winFolder) const;

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace lorvane::vevove
