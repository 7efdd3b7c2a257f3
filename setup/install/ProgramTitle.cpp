/*
 * Cuts a module path down to its title, first dropping the folders, then the extension.
 */
#include "setup/install/ProgramTitle.h"

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

namespace lorvane::setup {

std::string ProgramTitle(std::string_view modulePath) {
  const std::size_t slash = text::FindLast(modulePath, '\\');
  std::string_view name =
      slash == std::string_view::npos ? modulePath : modulePath.substr(slash + 1);
  // Searching only the name keeps a folder's dot out of it: "C:\v1.2\Setup" gives "Setup".
  const std::size_t dot = text::FindLast(name, '.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

std::string ProgramTitle() { return ProgramTitle(fs::ModuleFileName()); }

}  // namespace lorvane::setup
