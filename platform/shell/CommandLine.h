#pragma once
// Windows command lines and argument vectors.
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::shell {

// Splits a command line into arguments as the C runtime does: blanks (space, tab) separate
// arguments outside double quotes; 2n backslashes before a quote give n backslashes and the
// quote opens or closes quoting, 2n+1 give n backslashes and a literal quote; other
// backslashes are literal. GBK-aware: a trail byte 0x5C is no backslash.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The command line that SplitCommandLine turns back into args: arguments joined by one blank,
// an argument that is empty or holds a blank or a quote put in quotes with its quotes and the
// backslashes before them escaped. A program of the layer rebuilds the command line it was
// given (the text after its name) from its arguments with this.
std::string JoinCommandLine(const std::vector<std::string>& args);

// The environment variable in which Execute hands a program it starts the command line as
// written (UTF-8), since the argument vector loses how the arguments were separated.
inline constexpr const char* kCommandLineVariable = "LORVANE_COMMAND_LINE";

// The running program's command line after its name (GBK), args being its arguments (GBK):
// the text that came with it in kCommandLineVariable when that splits into exactly args,
// else args joined by JoinCommandLine.
std::string ProgramCommandLine(const std::vector<std::string>& args);

}  // namespace lorvane::shell
