/*
 * Turns the text printed by lnkinfo into a map from field name to value, dropping lines without a
 * colon or without a name; a name that appears twice keeps its last value.
 */
#include "tests/support/LnkInfo.h"

#include <sstream>

#include "tests/support/RunProgram.h"

namespace lorvane::test {

std::map<std::string, std::string> LnkInfo(const std::filesystem::path& lnkFile) {
  std::map<std::string, std::string> fields;
  ProgramResult r = RunProgram("/usr/bin/lnkinfo", {"-c", "windows-936", lnkFile.string()});
  if (r.exitCode != 0) return fields;
  std::istringstream lines(r.out);
  std::string line;
  // Lines read "\tName\t\t: value"; names hold no colon, values may (C:\App).
  while (std::getline(lines, line)) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(0, colon);
    const std::size_t first = name.find_first_not_of('\t');
    const std::size_t last = name.find_last_not_of('\t');
    if (first == std::string::npos) continue;
    // Skips the colon and the space after it. A line that ends at its colon gives an empty value,
    // as substr would throw for a start beyond the end.
    const std::size_t valueAt = colon + 2 <= line.size() ? colon + 2 : line.size();
    fields[name.substr(first, last - first + 1)] = line.substr(valueAt);
  }
  return fields;
}

}  // namespace lorvane::test
