/*
 * Sorts a sub-command's arguments into options and positional arguments in one pass, then checks
 * the positional count.
 */
#include "tools/mkpackage/CommandLine.h"

namespace lorvane::mkpackage {

CommandLine ParseCommandLine(std::span<const std::string> args,
                             const std::set<std::string>& valueOptions,
                             const std::set<std::string>& flagOptions,
                             std::size_t positionalCount) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (valueOptions.contains(arg)) {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      // The value is taken unseen, so in "-o --help" the text "--help" is the value. emplace
      // refuses a second "-o".
      if (!line.values.emplace(arg, args[++i]).second) throw UsageError(arg + " given twice");
    } else if (flagOptions.contains(arg)) {
      line.flags.insert(arg);
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError("unknown option " + arg);
    } else {
      line.positional.push_back(arg);
    }
  }
  // Help lifts the count check, but option errors above still throw.
  if (!line.help && line.positional.size() != positionalCount) {
    throw UsageError("expected " + std::to_string(positionalCount) + " argument" +
                     (positionalCount == 1 ? "" : "s") + ", got " +
                     std::to_string(line.positional.size()));
  }
  return line;
}

}  // namespace lorvane::mkpackage
