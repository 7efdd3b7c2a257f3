/*
 * Implements the command that looks up one of the machine's folders by name and prints its Windows
 * path.
 */
#include <iostream>

#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"
#include "tools/lorvane-machine/Command.h"
#include "tools/lorvane-machine/MachineFolders.h"

namespace lorvane::machine_tool {
namespace {

int Run(const cli::Arguments& line) {
  const std::vector<std::string>& args = line.positional;
  // args[0] is there because the syntax below asks for exactly one argument, checked before Run is
  // called.
  const auto folder = NamedFolder(fs::Machine::Current(), args[0]);
  if (!folder) return cli::Fail(args[0], "not a folder name; see 'lorvane-machine folder --help'");
  // The machine keeps its paths in GBK; the tool's output is UTF-8.
  std::cout << text::GbkToUtf8(*folder) << "\n";
  return cli::kExitOk;
}

}  // namespace

const cli::Command& FolderCommand() {
  static const cli::Command command{
      "folder",
      "NAME",
      "prints the Windows path of a folder of the machine",
      "NAME is one of windows, system, temp, desktop, startmenu, programs, personal (My\n"
      "Documents), cookies, quicklaunch. The path is printed without a trailing backslash.\n",
      {.minArgs = 1, .maxArgs = 1},
      Run};
  return command;
}

}  // namespace lorvane::machine_tool
