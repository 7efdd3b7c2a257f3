/*
 * Implements the verify command: Run passes the path to VerifyPackage and turns the returned list
 * of faults into messages and an exit status, an empty list meaning success.
 */
#include <iostream>

#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/PackageVerifier.h"

namespace lorvane::mkpackage {
namespace {

int Run(const cli::Arguments& line) {
  const std::string& path = line.positional[0];
  const auto faults = VerifyPackage(path);
  // Reports the whole list before returning; the result of Fail is not needed, since the status is
  // chosen below.
  for (const std::string& fault : faults) cli::Fail(path, fault);
  if (!faults.empty()) return cli::kExitFailed;
  std::cout << path << ": sound\n";
  return cli::kExitOk;
}

}  // namespace

const cli::Command& VerifyCommand() {
  static const cli::Command command{
      "verify",
      "PACKAGE",
      "checks the package; exit 1 naming a fault",
      "Checks the trailer, the script block and its rows, every payload range and every\n"
      "compressed stream. Exit 0 when the package is sound, else 1 with one line per fault.\n",
      {.minArgs = 1, .maxArgs = 1},
      Run};
  return command;
}

}  // namespace lorvane::mkpackage
