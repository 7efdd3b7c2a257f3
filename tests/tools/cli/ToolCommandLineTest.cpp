// Both tools answer --help, --version, bad usage and failures in one layout and one form.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "tests/support/RunProgram.h"
#include "tests/support/TestMachine.h"

namespace lorvane::cli {
namespace {

using test::ProgramResult;

class ToolCommandLineTest : public ::testing::TestWithParam<std::string> {
 protected:
  ProgramResult Run(const std::vector<std::string>& args) {
    return test::RunProgram(test::BinPath(GetParam()), args);
  }
  // The first line of text, without its line end.
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

  test::TestMachine machine_;  // lorvane-machine never reaches the user's machine
};

// A command of each tool that takes exactly one argument.
std::string OneArgumentCommand(const std::string& tool) {
  return tool == "mkpackage" ? "verify" : "path";
}

TEST_P(ToolCommandLineTest, HelpHasTheSharedLayout) {
  const std::string tool = GetParam();
  for (const char* flag : {"--help", "-h", "help"}) {
    const ProgramResult help = Run({flag});
    EXPECT_EQ(help.exitCode, 0) << flag;
    EXPECT_EQ(help.err, "") << flag;
    EXPECT_EQ(help.out.rfind("usage: " + tool + " COMMAND [ARGS...]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("\n\ncommands:\n  "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\nexit status: 0 done, 1 failed (a message on standard error says "
                            "why), 2 bad usage.\n"),
              std::string::npos)
        << help.out;
  }
  const std::string command = OneArgumentCommand(tool);
  const ProgramResult help = Run({command, "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(FirstLine(help.out).rfind("usage: " + tool + " " + command + " ", 0), 0u) << help.out;
  // Without a command the help goes to standard error, as bad usage.
  const ProgramResult bare = Run({});
  EXPECT_EQ(bare.exitCode, 2);
  EXPECT_EQ(bare.out, "");
  EXPECT_EQ(FirstLine(bare.err), "usage: " + tool + " COMMAND [ARGS...]");
}

TEST_P(ToolCommandLineTest, VersionIsTheProjectVersion) {
  const ProgramResult version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, GetParam() + " " LORVANE_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

TEST_P(ToolCommandLineTest, BadUsageNamesTheFaultThenTheUsage) {
  const std::string tool = GetParam();
  const std::string command = OneArgumentCommand(tool);
  const struct Case {
    std::vector<std::string> args;
    std::string firstLine;
    std::string usage;  // the start of the second line
  } cases[] = {
      {{"frobnicate"}, tool + ": frobnicate: unknown command", "usage: " + tool + " COMMAND"},
      {{command, "x", "--fast"},
       tool + ": " + command + ": unknown option --fast",
       "usage: " + tool + " " + command + " "},
      {{command, "x", "y"},
       tool + ": " + command + ": expected 1 argument, got 2",
       "usage: " + tool + " " + command + " "},
  };
  for (const Case& c : cases) {
    const ProgramResult result = Run(c.args);
    EXPECT_EQ(result.exitCode, 2) << c.firstLine;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(FirstLine(result.err), c.firstLine);
    EXPECT_EQ(result.err.substr(c.firstLine.size() + 1).rfind(c.usage, 0), 0u) << result.err;
  }
}

TEST_P(ToolCommandLineTest, FailureIsToolWhatWhy) {
  const std::string missing = (machine_.Root() / "missing.exe").string();
  // A failing run of each tool, and its whole message: the system's reason where a system call
  // failed.
  const std::map<std::string, std::pair<std::vector<std::string>, std::string>> failures = {
      {"mkpackage",
       {{"show", missing}, "mkpackage: " + missing + ": cannot open: No such file or directory\n"}},
      {"lorvane-machine",
       {{"path", "Q:\\missing.exe"},
        "lorvane-machine: Q:\\missing.exe: not an absolute path on a drive of the machine\n"}},
  };
  const auto& [args, message] = failures.at(GetParam());
  const ProgramResult result = Run(args);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, message);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolCommandLineTest,
                         ::testing::Values("mkpackage", "lorvane-machine"), [](const auto& info) {
                           return info.param == "mkpackage" ? "mkpackage" : "lorvane_machine";
                         });

}  // namespace
}  // namespace lorvane::cli
