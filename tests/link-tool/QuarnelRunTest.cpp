// Quarnel as a process, through its window and the automation, offscreen.
#include <gtest/gtest.h>

#include "platform/text/Gbk.h"
#include "platform/ui/Automation.h"
#include "tests/link-tool/LinkFixture.h"
#include "tests/support/AutomatedRun.h"

namespace lorvane::link {
namespace {

// Tests call MakeApp, then Run with a script of window actions, and compare the log lines and the
// files left behind. Run may be called several times in a test; the application folder keeps its
// state between the calls.
class QuarnelRunTest : public LinkFixture {
 public:
  // Runs the installed Quarnel.exe with the script; checks that the password appears in none of
  // its outputs.
  test::AutomatedRun Run(const std::vector<std::string>& script) {
    const std::filesystem::path exe = tm_.Host(std::string(kApp) + "\\Quarnel.exe");
    // Copied into the application folder, beside Quarnel.ini, on the first run; later runs in the
    // same test reuse the copy.
    if (!std::filesystem::exists(exe))
      test::TestMachine::CopyHostFile(test::BinPath("Quarnel"), exe);
    // The copy needs execute permission before it can be started.
    std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
    test::AutomatedRun run = test::RunAutomated(tm_.Root(), exe.string(), script);
    // Output, errors and log are joined so that one search covers them all, and a failure prints
    // the lot.
    std::string everything = run.result.out + run.result.err;
    for (const std::string& line : run.log) everything += line + "\n";
    EXPECT_EQ(everything.find(kPassword), std::string::npos) << everything;
    return run;
  }
  // The log line for a message box titled System, with the text quoted by the automation's own
  // function so that line breaks and quotes match.
  static std::string Message(const std::string& textUtf8) {
    return "message \"System\" " + ui::Automation::Quote(textUtf8);
  }
};

TEST_F(QuarnelRunTest, BrowseAndLinkThroughTheWindow) {
  MakeApp({.listed = {"stock"}, .linked = {"stock"}, .settingsRows = {"old"}});
  const test::AutomatedRun run = Run(
      {"click Com_back", std::string("choose ") + kSecond, "click Command1", "click 1", "close"});
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
  // The number after "end" is the dialog's result: 1 for a chosen file or the OK button, 2 for a
  // cancelled dialog.
  EXPECT_EQ(run.log, (std::vector<std::string>{
                         "show \"选择账套(服务器数据库文件)\"", "show \"打开\"", "end \"打开\" 1",
                         Message("成功连接服务器数据库!"), "end \"System\" 1", "exit 0"}));
  EXPECT_EQ(test::TestMachine::ReadHostFile(NetHost()), Gbk(kSecond) + "\r\n");
  EXPECT_EQ(SettingsRows(), std::vector<std::string>{kSecond});
}

TEST_F(QuarnelRunTest, ACancelledDialogEmptiesTheBox) {
  MakeApp({.listed = {"stock"}, .linked = {"stock"}});
  // Chosen once, then the dialog is opened again and closed: the box is empty, so the link
  // asks for a back end.
  const test::AutomatedRun run =
      Run({"click Com_back", std::string("choose ") + kSecond, "click Com_back", "close",
           "click Command1", "click 1", "close"});
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
  // Entries 0 to 3 are the window, the first dialog's show and end, and the second dialog's show;
  // entry 4 is its cancelled end.
  EXPECT_EQ(run.log.at(4), "end \"打开\" 2");
  EXPECT_EQ(run.log.at(5), Message("请选择服务器数据库!"));
  EXPECT_FALSE(std::filesystem::exists(NetHost()));
}

TEST_F(QuarnelRunTest, FailuresShowTheirMessageTitledSystem) {
  MakeApp({.listed = {"stock", "local"},
           .linked = {"stock"},
           .local = {"local"},
           .settingsRows = {"old"}});
  test::AutomatedRun run = Run({"click Command1", "click 1", "close"});
  // No dialog was opened, so the message follows the window's own entry directly.
  EXPECT_EQ(run.log.at(1), Message("请选择服务器数据库!"));

  run = Run(
      {"click Com_back", std::string("choose ") + kSecond, "click Command1", "click 1", "close"});
  // Window, dialog shown and dialog ended take entries 0 to 2, which puts the message at 3.
  EXPECT_EQ(run.log.at(3), Message("连接服务器数据库失败!\n原因:\nlocal|不是链接表."));
  EXPECT_FALSE(std::filesystem::exists(NetHost()));

  // No password setting: the message names the file; nothing changes.
  std::filesystem::remove(tm_.Host(std::string(kApp) + "\\Quarnel.ini"));
  run = Run(
      {"click Com_back", std::string("choose ") + kFirst, "click Command1", "click 1", "close"});
  EXPECT_EQ(run.log.at(3), Message(std::string("无法读取设置文件 '") + kApp + "\\Quarnel.ini'."));
  // "stock" moved to kSecond in the run before, which failed because of the local table. Still
  // finding kSecond here, though kFirst was chosen, shows that the last run re-linked nothing.
  EXPECT_EQ(Connects({"stock"}),
            std::vector<std::string>{std::string(";DATABASE=") + kSecond + ";PWD=" + kPassword});
  EXPECT_EQ(SettingsRows(), std::vector<std::string>{"old"});
}

}  // namespace
}  // namespace lorvane::link
