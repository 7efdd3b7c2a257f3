/*
 * Writes the manifest beside its sources, runs the build command of mkpackage on it and returns
 * that run's result, leaving the caller to check the exit code.
 */
#include "tests/support/MakePackage.h"

#include "tests/support/TestMachine.h"

namespace lorvane::test {

ProgramResult MakePackage(const std::filesystem::path& dir, std::string_view manifest,
                          const std::filesystem::path& package, const std::string& stub) {
  const std::filesystem::path file = dir / "manifest.toml";
  TestMachine::WriteHostFile(file, manifest);
  return RunProgram(BinPath("mkpackage"),
                    {"build", file.string(), "-o", package.string(), "--stub", stub});
}

}  // namespace lorvane::test
