// Command lines split as the C runtime splits them, and relative link paths.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/shell/CommandLine.h"
#include "platform/shell/RelativePath.h"
#include "platform/text/Gbk.h"

namespace lorvane::shell {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, SplitsByTheRuntimesRules) {
  const struct {
    std::string line;
    Args args;
  } cases[] = {
      {"", {}},
      {"  \t ", {}},
      {"a b\tc", {"a", "b", "c"}},
      {"\"C:\\Program Files\\a.exe\" x", {"C:\\Program Files\\a.exe", "x"}},
      {"C:\\Program Files\\setup.log", {"C:\\Program", "Files\\setup.log"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\"", {""}},
      {"a\\\\b", {"a\\\\b"}},         // backslashes without a quote stay
      {"a\\\"b", {"a\"b"}},           // 2n+1 backslashes: a literal quote
      {"\"a\\\\\" b", {"a\\", "b"}},  // 2n backslashes: n, and the quote closes
      {"\"C:\\dir\\\\\"", {"C:\\dir\\"}},
      {"\"unterminated arg", {"unterminated arg"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

TEST(CommandLineTest, AGbkTrailByteIsNoBackslash) {
  // 淺 is 0x9C 0x5C: before a quote it must not escape it.
  const std::string dir = text::Sys("C:\\淺");
  EXPECT_EQ(SplitCommandLine("\"" + dir + "\" x"), (Args{dir, "x"}));
}

TEST(CommandLineTest, JoinIsUndoneBySplit) {
  const Args cases[] = {
      {},
      {"a", "b"},
      {"C:\\Program Files\\a.exe", ""},
      {"say \"hi\"", "back\\\\\"slash", "end\\ "},
      {"C:\\dir\\", "tab\there"},
      {text::Sys("C:\\淺"), text::Sys("淺 \"")},
  };
  for (const Args& args : cases) EXPECT_EQ(SplitCommandLine(JoinCommandLine(args)), args);
  // An unquoted path with a blank, split in two, joins back as it was given.
  EXPECT_EQ(JoinCommandLine(SplitCommandLine("C:\\Program Files\\Lorvane\\setup.log")),
            "C:\\Program Files\\Lorvane\\setup.log");
  EXPECT_EQ(JoinCommandLine({"a b", "c"}), "\"a b\" c");
}

// The command line a program was started with, where it matches the arguments it received.
TEST(ProgramCommandLineTest, AsWrittenWhenItMatchesTheArgumentsElseJoined) {
  const std::vector<std::string> split = {"C:\\x", "y\\setup.log"};
  unsetenv(kCommandLineVariable);
  EXPECT_EQ(ProgramCommandLine(split), "C:\\x y\\setup.log");
  setenv(kCommandLineVariable, "C:\\x  y\\setup.log", 1);
  EXPECT_EQ(ProgramCommandLine(split), "C:\\x  y\\setup.log");
  // Left over from another start, it does not stand for these arguments.
  EXPECT_EQ(ProgramCommandLine({"other"}), "other");
  unsetenv(kCommandLineVariable);
}

TEST(RelativePathTest, FromTheLinksFolderToTheTarget) {
  const struct {
    std::string folder, target;
    std::optional<std::string> rel;
  } cases[] = {
      {"C:\\test", "C:\\test\\a.txt", ".\\a.txt"},
      {"C:\\Docs\\u\\Desktop", "C:\\App\\app.exe", "..\\..\\..\\App\\app.exe"},
      {"C:\\App\\Sub", "c:\\app\\x.exe", "..\\x.exe"},
      {"C:\\", "C:\\x.exe", ".\\x.exe"},
      {"D:\\Links", "C:\\App\\app.exe", std::nullopt},
      {text::Sys("C:\\淺\\组"), text::Sys("C:\\淺\\a.exe"), "..\\a.exe"},
  };
  for (const auto& c : cases) EXPECT_EQ(RelativeWinPath(c.folder, c.target), c.rel) << c.folder;
}

}  // namespace
}  // namespace lorvane::shell
