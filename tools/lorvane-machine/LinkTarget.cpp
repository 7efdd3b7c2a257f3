#include "tools/lorvane-machine/LinkTarget.h"

#include "platform/text/Gbk.h"

namespace lorvane::machine_tool {

bool IsLinkPath(std::string_view winPath) {
  return winPath.size() > 4 && text::EqualsNoCase(winPath.substr(winPath.size() - 4), ".lnk");
}

std::optional<std::string> LinkTarget(const shell::ShellLinkData& link,
                                      std::string_view lnkWinPath) {
  if (link.location && !link.location->localPath.empty()) return link.location->localPath;
  if (!link.relativePath || link.relativePath->empty()) return std::nullopt;
  const std::size_t slash = text::FindLast(lnkWinPath, '\\');
  if (slash == std::string_view::npos) return std::nullopt;
  // The layer folds "." and ".." of the joined path as Windows does, never above the drive.
  return std::string(lnkWinPath.substr(0, slash + 1)) + *link.relativePath;
}

}  // namespace lorvane::machine_tool
