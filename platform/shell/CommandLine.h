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

}  // namespace lorvane::shell
