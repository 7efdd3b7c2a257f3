// Script lines that cannot be played end the program with status 3 and say why.
#include <gtest/gtest.h>

#include "tests/platform/ui/UiRun.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {
namespace {

// Plays short scripts against the uidemo program's dialog and checks its exit code, log and
// output. RunUidemo takes the program's arguments and the script text, one command a line, and
// returns what the run left behind. A line that cannot be played stops the run with status 3 and a
// logged reason.
class UiAutomationTest : public ::testing::Test {
 protected:
  TestMachine machine_;
};

TEST_F(UiAutomationTest, FailuresEndTheProgramWithStatus3) {
  struct Case {
    std::string script, logged;
  };
  // An id that begins with a digit must be a whole number, so 12x is a bad id, while abc is looked
  // up and not found. In the two-line case the check has to succeed for the uncheck to be reached.
  for (const Case& c :
       {Case{"click 4242", "fail click 4242: no control 4242"},
        Case{"click 12x", "fail click 12x: bad control id"},
        Case{"click abc", "fail click abc: no control abc"},
        Case{"type 1001 x", "fail type 1001 x: control 1001 is not an edit"},
        Case{"check 1", "fail check 1: control 1 is not a check box or radio button"},
        Case{"check 1010\nuncheck 1010", "fail uncheck 1010: a radio button cannot be unchecked"},
        Case{"choose C:\\", "fail choose C:\\: no folder browser or open-file dialog is open"},
        Case{"jump 3", "fail jump 3: unknown command"}}) {
    UiRun run = RunUidemo({"dialog"}, c.script);
    EXPECT_EQ(run.exitCode, 3) << c.script;
    EXPECT_TRUE(run.Logged(c.logged))
        << c.script << ": " << (run.log.empty() ? "" : run.log.back());
    EXPECT_EQ(run.log.back(), "exit 3");
  }
}

TEST_F(UiAutomationTest, WaitPlaysOnOnceTheControlIsReady) {
  UiRun run = RunUidemo({"dialog"}, "wait 1001\ncheck 1001\nclick 1");
  // Not a script failure, which would give 3.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("option=1"), std::string::npos);
}

TEST_F(UiAutomationTest, MissingScriptFails) {
  // The variable set here names a file that cannot be read, so the run fails before any command is
  // played.
  UiRun run = RunUidemo({"dialog"}, "", false, {{"LORVANE_UI_SCRIPT", "/nonexistent/script"}});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(run.Logged("fail script: cannot read /nonexistent/script"));
}

// The safety net for tests: a program left idle after the last line ends by itself.
TEST_F(UiAutomationTest, IdleAfterTheLastLineFails) {
  // The line itself succeeds, but nothing closes the dialog afterwards.
  UiRun run = RunUidemo({"dialog"}, "type 1000 x");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(run.Logged("fail idle"));
}

}  // namespace
}  // namespace lorvane::test
