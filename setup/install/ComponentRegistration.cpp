/*
 * Decides from the text after a path's last dot whether a placed file is a component, and hands
 * registration to the shell layer, returning its result unchanged.
 */
#include "setup/install/ComponentRegistration.h"

#include "platform/shell/ModuleRegistration.h"
#include "platform/text/Gbk.h"

namespace lorvane::setup {

bool IsComponentPath(std::string_view path) {
  const std::size_t dot = text::FindLast(path, '.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = path.substr(dot + 1);
  return text::EqualsNoCase(extension, "dll") || text::EqualsNoCase(extension, "ocx");
}

int RegisterComponent(std::string_view path) { return shell::RegisterModule(path); }

}  // namespace lorvane::setup
