#pragma once
// The sub-commands of mkpackage. Each takes the arguments after its name and returns the exit
// status; messages go to standard error.
#include <span>
#include <string>

namespace lorvane::mkpackage {

int RunBuild(std::span<const std::string> args);
int RunShow(std::span<const std::string> args);
int RunCat(std::span<const std::string> args);
int RunExtract(std::span<const std::string> args);
int RunVerify(std::span<const std::string> args);

// Prints "mkpackage: <what>" on standard error and returns kExitBadInput.
int Fail(const std::string& what);

}  // namespace lorvane::mkpackage
