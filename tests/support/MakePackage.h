#pragma once
// Packages for tests, built by mkpackage as a process.
#include <filesystem>
#include <string>

#include "tests/support/RunProgram.h"

namespace lorvane::test {

// mkpackage build of manifest (its sources relative to its folder) into package, with stub as
// the package's first bytes.
ProgramResult MakePackage(const std::filesystem::path& manifest,
                          const std::filesystem::path& package, const std::string& stub);

}  // namespace lorvane::test
