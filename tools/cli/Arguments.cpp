/*
 * Splits a command line into positional arguments, option values and flags, as the command's
 * Syntax allows. ParseArguments goes through the arguments once from left to right, sorts each by
 * the first rule that fits, and checks the number of positional ones at the end. Whatever does not
 * fit ends in a UsageError with the text for the user.
 */
#include "tools/cli/Arguments.h"

#include <algorithm>

namespace lorvane::cli {
namespace {

bool Lists(const std::vector<std::string_view>& options, std::string_view arg) {
  return std::find(options.begin(), options.end(), arg) != options.end();
}

std::string Count(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " argument" : " arguments");
}

// "expected 1 argument", "expected 1 to 3 arguments", "expected at least 1 argument".
std::string Expected(const Syntax& syntax) {
  if (syntax.minArgs == syntax.maxArgs) return "expected " + Count(syntax.minArgs);
  if (syntax.maxArgs == kNoLimit) return "expected at least " + Count(syntax.minArgs);
  return "expected " + std::to_string(syntax.minArgs) + " to " + Count(syntax.maxArgs);
}

}  // namespace

const std::string* Arguments::Value(std::string_view option) const {
  const auto found = values.find(option);
  return found == values.end() ? nullptr : &found->second;
}

Arguments ParseArguments(std::span<const std::string> args, const Syntax& syntax) {
  Arguments line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool verbatim = syntax.verbatimAfterFirst && !line.positional.empty();
    // Tested before "--" and the options, because after "--" or in verbatim mode even "--help" is
    // a plain argument.
    if (optionsEnded || verbatim || arg == "-" || !arg.starts_with('-')) {
      line.positional.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (Lists(syntax.valueOptions, arg)) {
      // The next argument is the value whatever it looks like: "-o --json" stores "--json" under
      // "-o". emplace leaves an existing entry alone and reports it, which is how a repeat is
      // noticed.
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      if (!line.values.emplace(arg, args[++i]).second) throw UsageError(arg + " given twice");
    } else if (Lists(syntax.flagOptions, arg)) {
      line.flags.insert(arg);
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
  const std::size_t count = line.positional.size();
  // kNoLimit is the largest size_t, so no count exceeds it.
  if (!line.help && (count < syntax.minArgs || count > syntax.maxArgs))
    throw UsageError(Expected(syntax) + ", got " + std::to_string(count));
  return line;
}

}  // namespace lorvane::cli
