#pragma once
// Removing a folder with everything in it, and listing what is left below a folder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vevove/ProtectedFolders.h"

namespace lorvane::vevove {

struct TreeRemovalResult {
  enum class Outcome {
    Removed,  // the folder is gone, or was never there
    Kept,     // a protected folder (or one that holds one), or one reached through a
              // symbolic link: nothing in it was touched
    Stopped,  // a file could not be deleted: failedPath, error
  };
  Outcome outcome = Outcome::Removed;
  std::string failedPath;
  std::uint32_t error = 0;
};

// Tree removal of folder (no trailing backslash): attributes reset, every subfolder emptied
// and removed, every file deleted, then the folder itself. It stops at the first file that
// cannot be deleted. A symbolic link is removed as the link, never followed, at any depth: a
// folder whose way from its drive passes through a link is left as it is, and so is a folder
// that protected covers.
TreeRemovalResult RemoveTree(std::string_view folder, const ProtectedFolders& protectedFolders);

// Every file below folder, subfolders walked where they are met, in the order found; a
// symbolic link is listed as an entry and not followed.
std::vector<std::string> FilesBelow(std::string_view folder);

}  // namespace lorvane::vevove
