/*
 * Turns a folder name into a Windows path, asking the machine directly for three names and passing
 * the others to SpecialFolder.
 */
#include "tools/lorvane-machine/MachineFolders.h"

#include "platform/text/Gbk.h"

namespace lorvane::machine_tool {

std::optional<std::string> NamedFolder(const fs::Machine& machine, std::string_view name) {
  if (name == "windows") return machine.WindowsFolder();
  if (name == "system") return machine.SystemFolder();
  if (name == "temp") {
    std::string temp = machine.TempFolder();
    // Callers expect no trailing backslash: "C:\X\" becomes "C:\X".
    if (text::EndsWithChar(temp, '\\')) temp.pop_back();
    return temp;
  }
  std::string folder = machine.SpecialFolder(name);
  if (folder.empty()) return std::nullopt;
  return folder;
}

}  // namespace lorvane::machine_tool
