// mkpackage: builds setup packages from a manifest and reads them back.
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tools/mkpackage/CommandLine.h"
#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/Usage.h"

namespace lorvane::mkpackage {

int Fail(const std::string& what) {
  std::cerr << "mkpackage: " << what << "\n";
  return kExitBadInput;
}

namespace {

using Command = int (*)(std::span<const std::string>);

const std::map<std::string, Command>& CommandTable() {
  static const std::map<std::string, Command> table{
      {"build", RunBuild}, {"show", RunShow},       {"cat", RunCat},
      {"extract", RunExtract}, {"verify", RunVerify}};
  return table;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::cerr << kMainUsage;
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::cout << kMainUsage;
    return kExitOk;
  }
  const auto command = CommandTable().find(args[0]);
  if (command == CommandTable().end()) {
    std::cerr << "mkpackage: unknown command " << args[0] << "\n" << kMainUsage;
    return kExitUsage;
  }
  try {
    return command->second(std::span(args).subspan(1));
  } catch (const UsageError& error) {
    std::cerr << "mkpackage " << args[0] << ": " << error.what() << "\n"
              << "try 'mkpackage " << args[0] << " --help'\n";
    return kExitUsage;
  }
}

}  // namespace
}  // namespace lorvane::mkpackage

int main(int argc, char** argv) {
  return lorvane::mkpackage::Run(std::vector<std::string>(argv + 1, argv + argc));
}
