#pragma once
// The program group folder that the shortcuts of the log reveal, and the folders that its
// removal takes away: the group and each parent strictly below the Programs folder.
//
// Paths are compared as the real host folders they name, component by component, after "."
// and ".." are folded: a log line that climbs out with "..", that holds the Programs folder's
// text inside another path, or that spells it otherwise (letter case, the host drive Z:)
// names the folder it really is. Links above the Programs folder are resolved for the
// comparison; those below it are left to the tree removal, which never follows them.
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::vevove {

// The current user's Programs folder (Windows path, GBK).
std::string ProgramsFolder();

// The first shortcut that lies in the Programs folder or below it decides: the folders to
// remove, deepest first, as Windows paths without trailing backslashes: the shortcut's folder
// and each of its parents while it lies strictly below the Programs folder. Empty when that
// shortcut lies directly in the Programs folder or no shortcut lies inside it.
std::vector<std::string> ProgramGroupFolders(const std::vector<std::string>& shortcuts,
                                             std::string_view programsFolder);

}  // namespace lorvane::vevove
