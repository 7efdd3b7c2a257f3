#include "tests/support/MakePackage.h"

namespace lorvane::test {

ProgramResult MakePackage(const std::filesystem::path& manifest,
                          const std::filesystem::path& package, const std::string& stub) {
  return RunProgram(BinPath("mkpackage"),
                    {"build", manifest.string(), "-o", package.string(), "--stub", stub});
}

}  // namespace lorvane::test
