#pragma once
// The arguments of one command: its positional arguments and its options. Anything the command
// does not take is a usage error.
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::cli {

// Bad usage: the message says what is wrong with the command line (exit status 2).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

struct Syntax {
  std::size_t minArgs = 0;                          // positional arguments
  std::size_t maxArgs = 0;                          // kNoLimit for any number
  std::vector<std::string_view> valueOptions = {};  // take the next argument ("-o FILE")
  std::vector<std::string_view> flagOptions = {};   // stand alone ("--json")
  // Every argument after the first positional one is taken as it stands, options and "--help"
  // included: the arguments of a program to start, or of an action with its own syntax.
  bool verbatimAfterFirst = false;
};

struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> values;  // options that take a value
  std::set<std::string, std::less<>> flags;                // options without one
  bool help = false;                                       // "--help" or "-h"

  bool Has(std::string_view flag) const { return flags.contains(flag); }
  // The value of an option, or null when it was not given.
  const std::string* Value(std::string_view option) const;
};

// "--" ends the options; "-" alone is positional. Throws UsageError for an unknown option, a
// missing value, a repeated option or a count of positional arguments outside the syntax's
// (unless help is asked for).
Arguments ParseArguments(std::span<const std::string> args, const Syntax& syntax);

}  // namespace lorvane::cli
