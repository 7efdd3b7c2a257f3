// Dialogs, message boxes, timers, painting and the modeless main window, through the
// automation of the test program.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/platform/ui/UiRun.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {
namespace {

// Each test scripts the demo program through RunUidemo and judges it by its exit code, its printed
// lines and its log. Script lines run in order against the window that is open at that moment, so
// a step that opens a box must be followed by the one that answers it. For the dialog, message and
// paint commands the exit code is the id of the button that ended the window. A step or template
// that fails gives 3 instead.
class UiDialogTest : public ::testing::Test {
 protected:
  TestMachine machine_;
};

TEST_F(UiDialogTest, ModalDialogEndsWithTheButtonsIdAndExchangesData) {
  // The line starting with # is skipped by the script reader; were it taken as a step, the run
  // would fail before the click on OK.
  UiRun run =
      RunUidemo({"dialog"}, "type 1000 hello\ncheck 1001\ncheck 1011\n# a comment\nclick 1");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.out.find("result 1 name=hello option=1 choice=1"), std::string::npos) << run.out;
  EXPECT_TRUE(run.Logged("show \"演示\""));
  EXPECT_TRUE(run.Logged("end \"演示\" 1"));
  EXPECT_EQ(run.log.back(), "exit 1");
}

TEST_F(UiDialogTest, TemplateGeometryIsInDialogUnitsOfItsFont) {
  UiRun run = RunUidemo({"dialog"}, "click 2");
  EXPECT_EQ(run.exitCode, 2) << run.err;
  // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
  // base height. With 6 by 12 the edit's 50, 8, 90, 14 become 50*6/4 = 75, 8*12/8 = 12, 90*6/4 =
  // 135 and 14*12/8 = 21.
  EXPECT_NE(run.out.find("units 6 12\n"), std::string::npos) << run.out;
  // EDITTEXT 1000, 50, 8, 90, 14
  EXPECT_NE(run.out.find("edit 75 12 135 21\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("progress 1000\n"), std::string::npos)
      << "a position past the range is held";
  EXPECT_NE(run.out.find("icon 32\n"), std::string::npos)
      << "the icon resource is shown at its size";
}

TEST_F(UiDialogTest, CloseBoxAndEscapeCancel) {
  UiRun run = RunUidemo({"dialog"}, "type 1000 kept\nclose");
  EXPECT_EQ(run.exitCode, 2);
  // The space straight after "name=" shows that the name is empty although "kept" was typed: data
  // is copied out of the controls on OK, not on Cancel.
  EXPECT_NE(run.out.find("result 2 name= "), std::string::npos) << "Cancel does not exchange";
  EXPECT_TRUE(run.Logged("end \"演示\" 2"));
}

TEST_F(UiDialogTest, TypingStopsAtTheEditsByteLimit) {
  // The limit counts bytes, not characters. Each of these six characters takes two bytes in GBK,
  // 12 in all, so five fit in 10 bytes; in the second run ten of twelve ASCII letters fit. The
  // space after the expected name shows that nothing follows it.
  UiRun run = RunUidemo({"dialog"}, "type 1000 一二三四五六\nclick 1");
  EXPECT_NE(run.out.find("name=一二三四五 "), std::string::npos) << run.out;
  run = RunUidemo({"dialog"}, "type 1000 abcdefghijkl\nclick 1");
  EXPECT_NE(run.out.find("name=abcdefghij "), std::string::npos) << run.out;
}

TEST_F(UiDialogTest, MessageBoxAnswersAreTheButtonIds) {
  // Click 1003 opens a question box over the dialog. Click 6 goes to that box and its answer lands
  // in the name field, then click 1 reaches the dialog again and ends it.
  UiRun run = RunUidemo({"dialog"}, "click 1003\nclick 6\nclick 1");
  EXPECT_NE(run.out.find("name=yes "), std::string::npos) << run.out << run.err;
  EXPECT_TRUE(run.Logged("message \"问题\" \"继续吗?\""));
  EXPECT_LT(run.LogIndex("message \"问题\" \"继续吗?\""), run.LogIndex("end \"问题\" 6"));
  run = RunUidemo({"dialog"}, "click 1003\nclick 7\nclick 1");
  EXPECT_NE(run.out.find("name=no "), std::string::npos) << run.out;

  struct Case {
    std::string type, script;
    int answer;
  };
  // The type is the Win32 button set and the answer the id of the button pressed. Closing a box
  // that has only OK (type 0) counts as OK and gives 1, while closing one with a Cancel button
  // (type 1) gives 2.
  for (const Case& c : {Case{"0", "click 1", 1}, Case{"0", "close", 1}, Case{"1", "click 2", 2},
                        Case{"1", "close", 2}, Case{"4", "click 7", 7}, Case{"3", "click 6", 6},
                        Case{"5", "click 4", 4}}) {
    run = RunUidemo({"message", c.type}, c.script);
    EXPECT_EQ(run.exitCode, c.answer) << c.type << " " << c.script << run.err;
    EXPECT_TRUE(run.Logged("message \"标题\" \"第一行\\r\\n第二行\"")) << "texts are escaped";
  }
  run = RunUidemo({"message", "4"}, "click 1");
  EXPECT_EQ(run.exitCode, 3) << "a yes/no box has no OK button";
  EXPECT_TRUE(run.Logged("fail click 1: no control 1"));
}

TEST_F(UiDialogTest, TimerTicksReachTheHandler) {
  // The script is empty, so no scripted click ends this dialog; the run finishes with 1 through
  // what the program does itself.
  UiRun run = RunUidemo({"timer"}, "");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.out.find("ticks 5 timer 7 pos 50"), std::string::npos) << run.out;
}

TEST_F(UiDialogTest, ShotSavesThePaintedWindowAsPng) {
  TempDir dir;
  auto file = dir.Path() / "paint.png";
  // The shot must come before click 2, because that click ends the window being pictured.
  UiRun run = RunUidemo({"paint"}, "shot " + file.string() + "\nclick 2");
  EXPECT_EQ(run.exitCode, 2) << run.err;
  QImage shot(QString::fromStdString(file.string()));
  ASSERT_FALSE(shot.isNull());
  // Both lists hold x, y, width and height in screen positions. Subtracting the frame's origin
  // from the client's gives the client's place inside the frame, and the height the shot has
  // beyond the frame is the title bar, which shifts everything down in the picture.
  std::vector<int> frame = run.Printed("frame"), client = run.Printed("client");
  ASSERT_EQ(frame.size(), 4u) << run.out;
  ASSERT_EQ(client.size(), 4u) << run.out;
  EXPECT_EQ(client[2], 240) << "MoveWindow in OnInitDialog sizes the window";
  EXPECT_EQ(shot.width(), frame[2]) << "the shot is the window with its frame";
  // The shot's bottom is the frame's: its top is a title bar above the frame.
  int x = client[0] - frame[0], y = shot.height() - frame[3] + client[1] - frame[1];
  EXPECT_GT(shot.height(), frame[3]);
  // The mask drops the alpha byte, so only red, green and blue are compared.
  EXPECT_EQ(shot.pixel(x + 5, y + 5) & 0xFFFFFF, 0xFF0000u) << "FillRect in red";
  EXPECT_EQ(shot.pixel(x + 22, y + 10) & 0xFFFFFF, 0xC0C0C0u) << "the picture stretched beside it";
}

TEST_F(UiDialogTest, ModelessMainWindowWithListBoxAndClip) {
  UiRun run =
      RunUidemo({"list"}, "click 1401\nclick 1401\nclick 1402\nclick 1401\nclick 1404\nclose");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("clip 1 6 1"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("items 2 项目3 动态"), std::string::npos) << run.out;
  EXPECT_TRUE(run.Logged("show \"列表\""));
  EXPECT_EQ(run.log.back(), "exit 0");
}

TEST_F(UiDialogTest, BadTemplateIsAFailureNotACrash) {
  // The same bad template is run in two ways. Here the failure is logged as a failed step and ends
  // the run with 3; with false as the last argument DoModal's -1 reaches the program, which exits
  // with 9, and the reason is looked for on the error output.
  UiRun run = RunUidemo({"bad"}, "click 1");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(
      run.Logged("fail template: dialog template 103: line 3: unknown style 'WS_NOSUCHSTYLE'"));
  run = RunUidemo({"bad"}, "", false);
  EXPECT_EQ(run.exitCode, 9) << "DoModal returns -1";
  EXPECT_NE(run.err.find("dialog template 103: line 3"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace lorvane::test
