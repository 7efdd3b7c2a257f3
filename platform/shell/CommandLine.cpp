#include "platform/shell/CommandLine.h"

#include "platform/text/Gbk.h"

namespace lorvane::shell {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One argument's backslashes before position i; i is moved past them and the quote handled.
void TakeBackslashes(std::string_view s, std::size_t& i, std::string& arg, bool& quoted) {
  std::size_t count = 0;
  while (i < s.size() && s[i] == '\\') {
    ++count;
    ++i;
  }
  if (i < s.size() && s[i] == '"') {
    arg.append(count / 2, '\\');
    if (count % 2 == 1) arg += '"';
    else quoted = !quoted;
    ++i;
  } else {
    arg.append(count, '\\');
  }
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view s) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (true) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    if (i >= s.size()) break;
    std::string arg;
    bool quoted = false;
    while (i < s.size() && (quoted || !IsBlank(s[i]))) {
      const char c = s[i];
      if (c == '\\') {
        TakeBackslashes(s, i, arg, quoted);
      } else if (c == '"') {
        quoted = !quoted;
        ++i;
      } else if (text::IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < s.size()) {
        arg.append(s.substr(i, 2));
        i += 2;
      } else {
        arg += c;
        ++i;
      }
    }
    args.push_back(std::move(arg));
  }
  return args;
}

}  // namespace lorvane::shell
