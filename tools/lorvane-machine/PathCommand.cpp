/*
 * Maps a Windows path to the host path behind it. The argument is converted from UTF-8 to GBK
 * before the machine looks it up, and the two steps fail with separate messages. The result is a
 * host path already, so it is printed without conversion.
 */
#include <iostream>

#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"
#include "tools/lorvane-machine/Command.h"

namespace lorvane::machine_tool {
namespace {

int Run(const cli::Arguments& line) {
  const std::vector<std::string>& args = line.positional;
  // minArgs and maxArgs are both 1, so args[0] exists.
  const auto gbk = text::TryUtf8ToGbk(args[0]);
  if (!gbk) return cli::Fail(args[0], kNotGbk);
  const auto host = fs::Machine::Current().HostPath(*gbk);
  if (!host) return cli::Fail(args[0], "not an absolute path on a drive of the machine");
  std::cout << host->string() << "\n";
  return cli::kExitOk;
}

}  // namespace

const cli::Command& PathCommand() {
  static const cli::Command command{
      "path",
      "WINPATH",
      "prints the host path of a Windows path",
      "WINPATH is an absolute path with a drive letter, in UTF-8 (C:\\WINDOWS\\system32).\n"
      "Names are matched as Windows does, ignoring the case of ASCII letters; a part that\n"
      "does not exist yet is printed as written.\n",
      {.minArgs = 1, .maxArgs = 1},
      Run};
  return command;
}

}  // namespace lorvane::machine_tool
