#include <iostream>

#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"
#include "tools/lorvane-machine/Command.h"

namespace lorvane::machine_tool {
namespace {

int Run(const std::vector<std::string>& args) {
  const auto gbk = text::TryUtf8ToGbk(args[0]);
  if (!gbk) return BadInput("\"" + args[0] + "\" has characters that GBK cannot hold");
  const auto host = fs::Machine::Current().HostPath(*gbk);
  if (!host)
    return BadInput("\"" + args[0] + "\" is not an absolute path on a drive of the machine");
  std::cout << host->string() << "\n";
  return kExitOk;
}

}  // namespace

const Command& PathCommand() {
  static const Command command{
      "path", "WINPATH", "prints the host path of a Windows path",
      "WINPATH is an absolute path with a drive letter, in UTF-8 (C:\\WINDOWS\\system32).\n"
      "Names are matched as Windows does, ignoring the case of ASCII letters; a part that\n"
      "does not exist yet is printed as written.\n",
      1, 1, Run};
  return command;
}

}  // namespace lorvane::machine_tool
