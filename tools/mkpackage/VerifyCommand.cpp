#include <iostream>

#include "tools/mkpackage/CommandLine.h"
#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/PackageVerifier.h"
#include "tools/mkpackage/Usage.h"

namespace lorvane::mkpackage {

int RunVerify(std::span<const std::string> args) {
  const CommandLine line = ParseCommandLine(args, {}, {}, 1);
  if (line.help) {
    std::cout << kVerifyUsage;
    return kExitOk;
  }
  const std::string& path = line.positional[0];
  const auto faults = VerifyPackage(path);
  for (const std::string& fault : faults) std::cerr << "mkpackage: " << path << ": " << fault << "\n";
  if (!faults.empty()) return kExitBadInput;
  std::cout << path << ": sound\n";
  return kExitOk;
}

}  // namespace lorvane::mkpackage
