#pragma once
// The arguments of one sub-command: its positional arguments and its options. Anything the
// command does not know is a usage error (exit status 2).
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace lorvane::mkpackage {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;  // options that take a value
  std::set<std::string> flags;                // options without one
  bool help = false;

  bool Has(const std::string& flag) const { return flags.contains(flag); }
};

// valueOptions take the next argument ("-o FILE"); flagOptions stand alone. "--help" and "-h"
// set help. Throws UsageError for an unknown option, a missing value, a repeated option or a
// count of positional arguments other than positionalCount (unless help is asked for).
CommandLine ParseCommandLine(std::span<const std::string> args,
                             const std::set<std::string>& valueOptions,
                             const std::set<std::string>& flagOptions,
                             std::size_t positionalCount);

}  // namespace lorvane::mkpackage
