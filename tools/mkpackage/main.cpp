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

struct Command {
  int (*run)(std::span<const std::string>);
  std::string_view usage;
};

const std::map<std::string, Command>& CommandTable() {
  static const std::map<std::string, Command> table{
      {"build", {RunBuild, kBuildUsage}},       {"show", {RunShow, kShowUsage}},
      {"cat", {RunCat, kCatUsage}},             {"extract", {RunExtract, kExtractUsage}},
      {"verify", {RunVerify, kVerifyUsage}}};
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
    return command->second.run(std::span(args).subspan(1));
  } catch (const UsageError& error) {
    std::cerr << "mkpackage " << args[0] << ": " << error.what() << "\n\n"
              << command->second.usage;
    return kExitUsage;
  }
}

}  // namespace
}  // namespace lorvane::mkpackage

int main(int argc, char** argv) {
  return lorvane::mkpackage::Run(std::vector<std::string>(argv + 1, argv + argc));
}
