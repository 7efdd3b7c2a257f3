/*
 * Converts between the removal run's arguments, its command line and the log path.
 */
#include "vevove/RemovalCommandLine.h"

#include "platform/shell/CommandLine.h"
#include "platform/text/Gbk.h"

namespace lorvane::vevove {

std::string LogPathFromCommandLine(std::string_view commandLine) {
  // Each quote is dropped on its own, paired or not; the second emptiness check covers a text that
  // was a single quote.
  if (!commandLine.empty() && commandLine.front() == '"') commandLine.remove_prefix(1);
  if (!commandLine.empty() && commandLine.back() == '"') commandLine.remove_suffix(1);
  return std::string(commandLine);
}

std::string CommandLineFromArguments(const std::vector<std::string>& utf8Arguments) {
  std::vector<std::string> arguments;
  arguments.reserve(utf8Arguments.size());
  for (const std::string& argument : utf8Arguments)
    arguments.push_back(text::TryUtf8ToGbk(argument).value_or(text::Utf8ToGbk(argument)));
  return shell::ProgramCommandLine(arguments);
}

}  // namespace lorvane::vevove
