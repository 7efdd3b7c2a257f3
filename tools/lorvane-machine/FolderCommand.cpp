#include <iostream>

#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"
#include "tools/lorvane-machine/Command.h"
#include "tools/lorvane-machine/MachineFolders.h"

namespace lorvane::machine_tool {
namespace {

int Run(const std::vector<std::string>& args) {
  const auto folder = NamedFolder(fs::Machine::Current(), args[0]);
  if (!folder) return BadInput("\"" + args[0] + "\" is not a folder name; see --help");
  std::cout << text::GbkToUtf8(*folder) << "\n";
  return kExitOk;
}

}  // namespace

const Command& FolderCommand() {
  static const Command command{
      "folder", "NAME", "prints the Windows path of a folder of the machine",
      "NAME is one of windows, system, temp, desktop, startmenu, programs, personal (My\n"
      "Documents), cookies, quicklaunch. The path is printed without a trailing backslash.\n",
      1, 1, Run};
  return command;
}

}  // namespace lorvane::machine_tool
