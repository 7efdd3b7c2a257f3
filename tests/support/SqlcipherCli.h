#pragma once
// The sqlcipher command-line client as an independent reader and writer of keyed database
// files: statements in on standard input after the key, rows out in list mode ("|" between
// columns).
#include <filesystem>
#include <string>

#include "tests/support/RunProgram.h"

namespace lorvane::test {

// Runs sql (UTF-8) on the host file keyed with password.
ProgramResult SqlcipherCli(const std::filesystem::path& file, const std::string& password,
                           const std::string& sql);

}  // namespace lorvane::test
