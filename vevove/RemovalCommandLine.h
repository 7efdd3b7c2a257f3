#pragma once
// The command line of the removal run: the full path of setup.log.
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::vevove {

// The text after the program name with one leading and one trailing double quote dropped.
std::string LogPathFromCommandLine(std::string_view commandLine);

// The command line (GBK) that the layer's arguments (UTF-8, program name excluded) stand for,
// as the first run wrote it: it passes the log path unquoted, so a path with blanks arrives in
// pieces, and only the command line as written keeps two blanks in a row.
std::string CommandLineFromArguments(const std::vector<std::string>& utf8Arguments);

}  // namespace lorvane::vevove
