// The wizard sheet: pages, wizard buttons, page changes refused by data exchange, Cancel.
#include <gtest/gtest.h>

#include "tests/platform/ui/UiRun.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {
namespace {

class UiWizardTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no test sees another's machine.
  TestMachine machine_;
};

// The 11 typed characters come back as 8, the limit in the name page's data exchange. Finish ends
// the sheet with 12325, which the program turns into exit status 0.
TEST_F(UiWizardTest, NextBackAndFinishFollowTheWizardButtons) {
  UiRun run = RunUidemo({"wizard"},
                        "click 12324\n"
                        "check 1201\n"
                        "click 12324\n"
                        "click 12323\n"  // back to page 2: the choice stays, so Next is enabled
                        "click 12324\n"
                        "type 1300 abcdefghijk\n"
                        "click 12325");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("wizard 12325 name=abcdefgh"), std::string::npos) << run.out;
  std::vector<std::string> pages;
  for (const auto& line : run.log)
    if (line.rfind("page ", 0) == 0) pages.push_back(line);
  // Going back logs page 2 again, so the list shows the order of visits and not just the set of
  // pages.
  EXPECT_EQ(pages, (std::vector<std::string>{"page 1", "page 2", "page 3", "page 2", "page 3"}));
  EXPECT_TRUE(run.Logged("show \"向导\""));
  EXPECT_TRUE(run.Logged("end \"向导\" 12325"));
}

TEST_F(UiWizardTest, SizeAndMoveHooksKeepTheSidePanelBesideTheSheet) {
  UiRun run = RunUidemo({"wizard"}, "click 12324\ncheck 1201\nclick 12324\nclick 12325");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The name page prints this on Finish: the panel's offset from the sheet (10, 40), its size (115
  // x 250) and 1 for visible.
  EXPECT_NE(run.out.find("panel 10 40 115 250 1\n"), std::string::npos) << run.out;
  EXPECT_TRUE(run.Logged("show \"SETUP\"")) << "the panel keeps its title without a title bar";
}

TEST_F(UiWizardTest, DisabledAndHiddenButtonsCannotBeClicked) {
  // The first click reaches page 2, where no choice is accepted yet and only Back is enabled, so
  // the second click on Next fails.
  UiRun run = RunUidemo({"wizard"}, "click 12324\nclick 12324");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(run.Logged("fail click 12324: control 12324 is disabled")) << run.log.back();
  run = RunUidemo({"wizard"}, "click 12323");
  EXPECT_TRUE(run.Logged("fail click 12323: control 12323 is not visible"));
  run = RunUidemo({"wizard"}, "click 12325");
  EXPECT_TRUE(run.Logged("fail click 12325: control 12325 is not visible"))
      << "Finish replaces Next only on request";
}

TEST_F(UiWizardTest, CancelAsksAndStaysUnlessConfirmed) {
  // Button 2 is Cancel, 7 is No and 6 is Yes. After No, page 2 must still answer to "wait 1201";
  // the second Cancel is confirmed.
  UiRun run = RunUidemo({"wizard"}, "click 12324\nclick 2\nclick 7\nwait 1201\nclick 2\nclick 6");
  EXPECT_EQ(run.exitCode, 2) << run.err;
  // The question must directly follow page 2 in the log. If it is absent, LogIndex gives -1, which
  // can't equal the right side, at least 0.
  EXPECT_EQ(run.LogIndex("message \"向导\" \"真的退出吗?\""), run.LogIndex("page 2") + 1);
  EXPECT_TRUE(run.Logged("end \"向导\" 2"));
  run = RunUidemo({"wizard"}, "close\nclick 6");
  EXPECT_EQ(run.exitCode, 2) << "the close box is Cancel";
}

TEST_F(UiWizardTest, TextOverItsLimitRefusesThePageChange) {
  // "long" makes a label of 60 characters against a limit of 47. Next therefore brings up a
  // message, which click 1 dismisses, and the sheet is still on page 1 when Cancel is confirmed.
  UiRun run = RunUidemo({"wizard", "long"}, "click 12324\nclick 1\nclick 2\nclick 6");
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_TRUE(run.Logged("message \"uidemo\" \"No more than 47 characters may be entered.\""));
  EXPECT_FALSE(run.Logged("page 2"));
}

}  // namespace
}  // namespace lorvane::test
