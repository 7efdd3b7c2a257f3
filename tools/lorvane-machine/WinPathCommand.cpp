/*
 * Maps a host path to its Windows path on the current machine, the reverse of the "path" command.
 * Here the argument goes in unconverted, and it is the result that needs converting, from GBK to
 * UTF-8.
 */
#include <iostream>

#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"
#include "tools/lorvane-machine/Command.h"

namespace lorvane::machine_tool {
namespace {

int Run(const cli::Arguments& line) {
  const std::vector<std::string>& args = line.positional;
  const auto win = fs::Machine::Current().WinPath(args[0]);
  // WinPath gives nothing when it finds no Windows path, which ends the command as a failure.
  if (!win) return cli::Fail(args[0], "has no Windows path on this machine");
  std::cout << text::GbkToUtf8(*win) << "\n";
  return cli::kExitOk;
}

}  // namespace

const cli::Command& WinPathCommand() {
  static const cli::Command command{
      "winpath",
      "HOSTPATH",
      "prints the Windows path of a host path",
      "The drive whose host folder holds HOSTPATH most closely gives the path; Z: (the host's\n"
      "root) holds every host path. A relative HOSTPATH is taken from the current folder.\n",
      {.minArgs = 1, .maxArgs = 1},
      Run};
  return command;
}

}  // namespace lorvane::machine_tool
