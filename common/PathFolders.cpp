#include "common/PathFolders.h"

#include <string>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

namespace lorvane {

void CreatePathFolders(std::string_view path) {
  // Most paths of an install share their folder with the one before: when the last folder is
  // there, so is every folder above it.
  const std::size_t last = text::FindLast(path, '\\');
  if (last != std::string_view::npos && last > 0 && fs::Exists(path.substr(0, last))) return;
  // The search skips trail bytes: a double-byte character may end in 0x5C.
  for (std::size_t slash = text::FindFirst(path, '\\'); slash != std::string_view::npos;
       slash = text::FindFirst(path, '\\', slash + 1)) {
    const std::string_view folder = path.substr(0, slash);
    if (folder.empty() || fs::Exists(folder)) continue;
    fs::CreateFolder(folder);
  }
}

}  // namespace lorvane
