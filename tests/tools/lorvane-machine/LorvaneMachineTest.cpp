/*
 * Runs lorvane-machine as a separate process and compares its exit status and output with what the
 * machine layer reports inside the test. A TestMachine sets the environment that the tool
 * inherits, so both sides work on the same machine folder; the init test instead hands a folder to
 * the child alone. State passes between the two processes through that folder, so the test must
 * reset its current machine to see a change the tool made.
 */
#include <gtest/gtest.h>

#include "platform/fs/Files.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestMachine.h"

namespace lorvane::fs {
namespace {

using test::BinPath;
using test::ProgramResult;
using test::TestMachine;

ProgramResult RunTool(const std::vector<std::string>& args) {
  return test::RunProgram(BinPath("lorvane-machine"), args);
}

TEST(LorvaneMachineTest, InitCreatesAnEmptyMachine) {
  test::TempDir dir;
  // The folder does not exist yet and its name has a space, so init must create it and cope with
  // the space.
  const auto root = dir.Path() / "new machine";
  const auto result =
      test::RunProgram(BinPath("lorvane-machine"), {"init"}, {{"LORVANE_MACHINE", root.string()}});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(root / "machine.toml"));
  // The listing shows host paths for drives but a Windows path for the system folder. Z: stands
  // for the host's root.
  EXPECT_NE(result.out.find("C: fixed " + (root / "drives" / "C").string() + "\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("Z: fixed /\n"), std::string::npos);
  EXPECT_NE(result.out.find("system: C:\\WINDOWS\\system32\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(root / "drives" / "C" / "WINDOWS" / "system32"));
  // A second run opens the same machine.
  const auto again =
      test::RunProgram(BinPath("lorvane-machine"), {"init"}, {{"LORVANE_MACHINE", root.string()}});
  EXPECT_EQ(again.exitCode, 0);
  // Equal output shows that opening an existing machine reports the same drives and folders as
  // creating it did.
  EXPECT_EQ(again.out, result.out);
}

TEST(LorvaneMachineTest, MapsPathsBothWays) {
  TestMachine tm;
  const auto system = tm.Host("C:\\WINDOWS\\system32");
  // Case is ignored in lookup, yet the answer carries the spelling of the folder on the host.
  auto result = RunTool({"path", "c:\\windows\\SYSTEM32"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, system.string() + "\n");

  // Neither the folder nor the file exists, so the mapping must also work for paths still to be
  // created.
  result = RunTool({"path", "C:\\誠\\a.txt"});  // given in UTF-8
  EXPECT_EQ(result.out, (tm.Host("C:\\") / "誠" / "a.txt").string() + "\n");

  // This host path lies under both C: and Z:, as Z: is the root; the answer must use C:. /usr/bin
  // is outside the C: folder and so falls to Z:.
  result = RunTool({"winpath", system.string()});
  EXPECT_EQ(result.out, "C:\\WINDOWS\\system32\n");
  result = RunTool({"winpath", "/usr/bin"});
  EXPECT_EQ(result.out, "Z:\\usr\\bin\n");

  result = RunTool({"folder", "quicklaunch"});
  EXPECT_EQ(result.out, "C:\\Documents and Settings\\" + tm.Get().UserName() +
                            "\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch\n");
  EXPECT_EQ(RunTool({"folder", "temp"}).out, "C:\\WINDOWS\\Temp\n");
}

TEST(LorvaneMachineTest, DriveIsAddedToTheMachine) {
  TestMachine tm;
  test::TempDir share;
  // The drive letter is given in lower case with a colon, and is looked up below as N:.
  const auto result = RunTool({"drive", "n:", share.Path().string(), "remote"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The tool changed the machine from another process; without the reset this process could go on
  // using the machine it had already loaded.
  Machine::ResetCurrent();
  EXPECT_EQ(GetDriveType("N:\\"), DriveType::Remote);
  EXPECT_EQ(tm.Get().HostPath("N:\\x"), share.Path() / "x");
}

// Status 2 is for a command line of the wrong shape, such as drive without its kind; status 1 is
// for one of the right shape whose values are refused, such as the kind "floppy".
TEST(LorvaneMachineTest, BadInputAndBadUsage) {
  TestMachine tm;
  test::TempDir dir;
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  } cases[] = {
      {{}, 2},
      {{"nosuch"}, 2},
      {{"path"}, 2},
      {{"path", "C:\\a", "C:\\b"}, 2},
      {{"init", "extra"}, 2},
      {{"drive", "D:", dir.Path().string()}, 2},
      {{"path", "relative\\path"}, 1},
      {{"path", "Q:\\no drive"}, 1},
      {{"path", "C:\\\xF0\x9F\x98\x80"}, 1},  // no GBK form
      {{"winpath", "/tmp/\xF0\x9F\x98\x80"}, 1},
      {{"folder", "fonts"}, 1},
      {{"drive", "1", dir.Path().string(), "fixed"}, 1},
      {{"drive", "D", (dir.Path() / "missing").string(), "fixed"}, 1},
      {{"drive", "D", dir.Path().string(), "floppy"}, 1},
  };
  for (const auto& c : cases) {
    const auto result = RunTool(c.args);
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(result.exitCode, c.exitCode) << shown << " " << result.err;
    // Whatever the status, a failing run explains itself on standard error and leaves standard
    // output empty for callers that read it.
    EXPECT_FALSE(result.err.empty()) << shown;
    EXPECT_TRUE(result.out.empty()) << shown;
  }
  for (const char* command : {"init", "path", "winpath", "folder", "drive"}) {
    const auto help = RunTool({command, "--help"});
    EXPECT_EQ(help.exitCode, 0) << command;
    // rfind with position 0 can match only at the start, so the help must begin with this text.
    EXPECT_EQ(help.out.rfind(std::string("usage: lorvane-machine ") + command, 0), 0u) << command;
  }
  EXPECT_EQ(RunTool({"--help"}).exitCode, 0);
}

}  // namespace
}  // namespace lorvane::fs
