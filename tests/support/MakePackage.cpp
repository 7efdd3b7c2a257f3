#include "tests/support/MakePackage.h"

#include "tests/support/TestMachine.h"

namespace lorvane::test {

ProgramResult MakePackage(const std::filesystem::path& manifest,
                          const std::filesystem::path& package, const std::string& stub) {
  return RunProgram(BinPath("mkpackage"),
                    {"build", manifest.string(), "-o", package.string(), "--stub", stub});
}

std::string StubOrStandIn(const std::string& stub, const std::filesystem::path& dir) {
  if (!stub.empty()) return stub;
  const std::filesystem::path standIn = dir / "stub.exe";
  TestMachine::WriteHostFile(standIn, "MZ" + std::string(1022, '\x90'));
  return standIn.string();
}

}  // namespace lorvane::test
