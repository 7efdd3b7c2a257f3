#include "vevove/ProgramGroup.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/fs/HostNames.h"
#include "platform/shell/SpecialFolders.h"
#include "platform/text/Gbk.h"
#include "vevove/RealFolder.h"

namespace lorvane::vevove {
namespace {

using std::filesystem::path;

struct Placed {
  std::vector<path> rest;  // the folder's components below the Programs folder
};

// Where folder lies in programs (a real host path): what follows the shortest leading part of
// folder that is programs. Nothing when no leading part is.
std::optional<Placed> PlaceIn(const path& folder, const path& programs) {
  path prefix;
  for (auto it = folder.begin(); it != folder.end(); ++it) {
    if (it->empty()) continue;  // after a trailing separator
    prefix /= *it;
    if (RealFolder(prefix) != programs) continue;
    Placed placed;
    for (++it; it != folder.end(); ++it)
      if (!it->empty()) placed.rest.push_back(*it);
    return placed;
  }
  return std::nullopt;
}

}  // namespace

std::string ProgramsFolder() {
  return shell::SpecialFolderPath(shell::kCsidlPrograms).value_or(std::string());
}

std::vector<std::string> ProgramGroupFolders(const std::vector<std::string>& shortcuts,
                                             std::string_view programsFolder) {
  std::vector<std::string> folders;
  const auto programs = RealFolderOf(programsFolder);
  if (!programs) return folders;
  for (const std::string& shortcut : shortcuts) {
    const auto host = HostPathOf(shortcut);
    if (!host || !host->has_parent_path()) continue;
    const auto placed = PlaceIn(host->parent_path(), *programs);
    if (!placed) continue;
    // Named below the Programs folder's own Windows path, so that a link among the
    // components stays a component of the name and is never resolved to where it points.
    std::string folder(programsFolder);
    if (text::EndsWithChar(folder, '\\')) folder.pop_back();
    for (const path& component : placed->rest) {
      const auto name = fs::WinNameOf(component.native());
      if (!name) break;
      folder += '\\' + *name;
      folders.push_back(folder);
    }
    std::reverse(folders.begin(), folders.end());
    break;
  }
  return folders;
}

}  // namespace lorvane::vevove
