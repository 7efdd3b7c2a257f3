/*
 * Splits Windows command lines into arguments and joins them back, with both directions following
 * the same quote and backslash rules. GBK characters are taken two bytes at a time, so a trail
 * byte is never tested as a quote, blank or backslash. ProgramCommandLine uses the splitter to
 * check a handed-down text and the joiner when that text does not fit.
 */
#include "platform/shell/CommandLine.h"

#include <cstdlib>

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
    // Three backslashes and a quote give one backslash and a literal quote; two give one backslash
    // and toggle quoting.
    arg.append(count / 2, '\\');
    if (count % 2 == 1)
      arg += '"';
    else
      quoted = !quoted;
    ++i;
  } else {
    arg.append(count, '\\');
  }
}

bool NeedsQuotes(std::string_view arg) {
  return arg.empty() || arg.find_first_of(" \t\"") != std::string_view::npos;
}

void AppendQuoted(std::string& line, std::string_view arg) {
  line += '"';
  std::size_t backslashes = 0;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    const char c = arg[i];
    if (text::IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < arg.size()) {
      line.append(arg.substr(i, 2));
      ++i;
      backslashes = 0;
      continue;
    }
    if (c == '"') line.append(backslashes + 1, '\\');  // double them, escape the quote
    // Counts the run just written, so a quote after one backslash adds two more, three in all.
    backslashes = c == '\\' ? backslashes + 1 : 0;
    line += c;
  }
  line.append(backslashes, '\\');  // so the closing quote stays a quote
  line += '"';
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& args) {
  std::string line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) line += ' ';
    if (NeedsQuotes(args[i]))
      AppendQuoted(line, args[i]);
    else
      line += args[i];
  }
  return line;
}

std::vector<std::string> SplitCommandLine(std::string_view s) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (true) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    if (i >= s.size()) break;
    std::string arg;
    bool quoted = false;
    // An unclosed quote takes in the rest of the line, and a bare "" still yields an empty
    // argument.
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

std::string ProgramCommandLine(const std::vector<std::string>& args) {
  if (const char* given = std::getenv(kCommandLineVariable)) {
    const auto line = text::TryUtf8ToGbk(given);
    // The variable may be inherited from a program started with other arguments, so its text
    // counts only when it splits into these.
    if (line && SplitCommandLine(*line) == args) return *line;
  }
  return JoinCommandLine(args);
}

}  // namespace lorvane::shell
