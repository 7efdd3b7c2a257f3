#pragma once
// Packages for tests, built by mkpackage as a process.
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/RunProgram.h"

namespace lorvane::test {

// Writes manifest as dir/manifest.toml (its sources relative to dir) and builds it with
// mkpackage into package, with stub as the package's first bytes.
ProgramResult MakePackage(const std::filesystem::path& dir, std::string_view manifest,
                          const std::filesystem::path& package, const std::string& stub);

}  // namespace lorvane::test
