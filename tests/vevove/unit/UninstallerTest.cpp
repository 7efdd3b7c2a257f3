/*
 * Runs the Uninstaller against a made-up installation on a TestMachine and checks what it shows
 * and what it leaves behind. Install() lays down files, shortcuts, registry keys and the
 * setup.log; Make() builds an uninstaller on the fixture's settings and view; a button press then
 * does its work within the call. RecordingView turns each call into a line of text, so a test can
 * compare the exact sequence, while the file system and the registry are queried for the result.
 * Literals here are UTF-8 and the uninstaller works in GBK, so text is converted between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"
#include "vevove/Uninstaller.h"

namespace lorvane::vevove {
namespace {

using registry::Root;
using test::TestMachine;
using text::Sys;
using Calls = std::vector<std::string>;

// A view without a window: each call becomes one string in calls, in the order made. Wait() only
// records its argument, so the 500 ms pauses cost the tests no time.
class RecordingView : public UninstallView {
 public:
  void SetHeadline(std::string_view text) override { Add("headline " + U(text)); }
  void PlaceHeadline(int x, int y, int w, int h) override {
    Add("place headline " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) +
        "x" + std::to_string(h));
  }
  void SetStepLine(std::string_view text) override { Add("step " + U(text)); }
  void SetProgress(int position) override { Add("progress " + std::to_string(position)); }
  void PlayAnimation() override { Add("play"); }
  void StopAnimation() override { Add("stop"); }
  void CloseAnimation() override { Add("close animation"); }
  void SetMainCaption(std::string_view text) override { Add("main " + U(text)); }
  void EnableMain(bool enabled) override { Add(enabled ? "enable main" : "disable main"); }
  void MoveMainRight(int pixels) override { Add("move main " + std::to_string(pixels)); }
  void SetCancelCaption(std::string_view text) override { Add("cancel " + U(text)); }
  void HideCancel() override { Add("hide cancel"); }
  void ShowRemainingFiles(const std::vector<std::string>& paths) override {
    std::string line = "list";
    for (const std::string& path : paths) line += " " + U(path);
    Add(line);
  }
  void ShowMessage(std::string_view caption, std::string_view text) override {
    Add("message " + U(caption) + " | " + U(text));
  }
  void ShowFileError(const fs::FileException& error) override {
    Add("file error " + U(error.Path()) + " " + std::to_string(error.WindowsError()));
  }
  void Wait(std::uint32_t milliseconds) override { Add("wait " + std::to_string(milliseconds)); }
  void Close() override { Add("close"); }

  bool Has(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  Calls calls;

 private:
  static std::string U(std::string_view gbk) { return text::GbkToUtf8(gbk); }
  void Add(std::string call) { calls.push_back(std::move(call)); }
};

constexpr std::string_view kApp = "C:\\Program Files\\演示";

class UninstallerTest : public ::testing::Test {
 protected:
  UninstallerTest() : registry(registry::Registry::Current()) {
    settings.productName = Sys("演示");
    settings.languageFlag = "TRUE";
    settings.finishText = Sys("完成");
    settings.removeText = Sys("卸载");
    settings.removeRestText = Sys("全部删除");
    settings.hintText = Sys("请按[卸载]");
    settings.productKeyName = "Vendor\\Demo";
    // The second entry has its root in lower case and must match no root, which is why
    // Software\Keep has to survive.
    settings.registryKeys = {"HKEY_LOCAL_MACHINE|Software\\Demo",
                             "hkey_current_user|Software\\Keep"};
    settings.registryValues = {"HKEY_CURRENT_USER|Software\\Run|Demo", "HKEY_USERS|x|"};
    // Kept in UTF-8 to be joined with the literals below; the log text as a whole goes back to GBK
    // through Sys() when it is written.
    programs = text::GbkToUtf8(machine.Get().SpecialFolder("programs"));
    desktop = text::GbkToUtf8(machine.Get().SpecialFolder("desktop"));
  }

  std::string App(std::string_view name) { return std::string(kApp) + "\\" + std::string(name); }
  void Write(std::string_view winPathUtf8, std::string_view bytes = "x") {
    TestMachine::WriteHostFile(machine.Host(winPathUtf8), bytes);
  }
  // Asks through the fs layer, which takes GBK, whereas Write() goes straight to the host file
  // behind the Windows path.
  bool Exists(std::string_view winPathUtf8) { return fs::Exists(Sys(winPathUtf8)); }

  // An installation as setup leaves it, and its log.
  void Install(std::string_view lineEnd = "\r\r\n") {
    Write(App("Demo.exe"), std::string(600, 'e'));
    Write(App("readme-with-a-long-name.txt"), std::string(400, 'r'));
    Write(App("DB\\DB.WMX"), "data");  // not in the log
    Write("C:\\WINDOWS\\system32\\demo.dll", "no module");
    Write(App("vevove.exe"), "uninstaller");
    Write(desktop + "\\Demo.lnk", "link");
    Write(programs + "\\演示\\Demo.lnk", "link");
    Write(programs + "\\演示\\文档\\Read.lnk", "link");
    Write(programs + "\\演示\\卸载 演示.lnk", "link");
    Write(programs + "\\Other\\keep.lnk", "link");
    // A read-only file must not stop the removal. ASSERT_TRUE returns from Install() only, so
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE to end the test as well.
    ASSERT_TRUE(fs::SetAttributes(Sys(App("readme-with-a-long-name.txt")), fs::kAttrReadOnly));
    // The log's short entries stand for these keys: "dmoxyz" for .dmo and dmofile, by its first
    // three letters; "FILE\..." for a key under *\shell; "Backup", without that prefix, for one
    // under folder\shell.
    for (const char* key : {".dmo", "dmofile\\DefaultIcon", "dmofile\\shell\\open\\command",
                            "*\\shell\\用 Demo 打开\\command", "folder\\shell\\Backup\\command"})
      ASSERT_TRUE(registry.CreateKey(Root::ClassesRoot, Sys(key)));
    for (const char* key : {"Software\\Vendor\\Demo\\Settings", "Software\\Keep", "Software\\Run"})
      ASSERT_TRUE(registry.CreateKey(Root::CurrentUser, key));
    ASSERT_TRUE(registry.SetString(Root::CurrentUser, "Software\\Run", "Demo", "x"));
    ASSERT_TRUE(registry.CreateKey(Root::LocalMachine, "Software\\Demo\\Sub"));
    // Reading the log costs each line one character before its CR LF. With the default ending that
    // is the extra CR; with a plain CR LF it is the last letter of the entry.
    const std::string e(lineEnd);
    const std::string log =
        "[FILELIST]" + e + App("Demo.exe") + e + App("readme-with-a-long-name.txt") + e +
        "C:\\WINDOWS\\system32\\demo.dll" + e + App("gone.txt") + e + e + "[TYPELIST]" + e +
        "dmoxyz" + e + e + "[RIGHTCLICK]" + e + "FILE\\用 Demo 打开" + e + "Backup" + e + e +
        "[SHORTCUTLIST]" + e + desktop + "\\Demo.lnk" + e + programs + "\\演示\\文档\\Read.lnk" +
        e + programs + "\\演示\\Demo.lnk" + e;
    Write(App("setup.log"), Sys(log));
  }

  // Uses the settings as they are at the call, so a test changes them first. "vur1o2r" comes back
  // as the caption of messages. Uninstallers made in the same test record into one view, so tests
  // clear view.calls between runs.
  Uninstaller Make() {
    return Uninstaller(settings, Sys(App("setup.log")), "vur1o2r", view,
                       ProtectedFolders::OfMachine());
  }

  // Declared before machine and so destroyed after it: one test mounts this folder as drive D of
  // the machine.
  test::TempDir drive;
  TestMachine machine;
  // Stays below machine: members are built in declaration order, so Registry::Current() is called
  // with the machine already set up.
  registry::Registry registry;
  UninstallSettings settings;
  RecordingView view;
  std::string programs;
  std::string desktop;
};

TEST_F(UninstallerTest, StartUpTextsInBothLanguages) {
  Uninstaller chinese = Make();
  chinese.Start();
  // Nothing is installed in this test: Start() shows its texts without a log being there.
  EXPECT_EQ(view.calls, (Calls{"headline 正在准备卸载演示...", "main 卸载", "step 请按[卸载]"}));
  view.calls.clear();
  settings.languageFlag = "true";  // only "TRUE" is Chinese
  Uninstaller english = Make();
  english.Start();
  EXPECT_EQ(view.calls, (Calls{"headline Preparing uninstall 演示...", "cancel Cancel", "main 卸载",
                               "step 请按[卸载]"}));
  english.PressCancel();
  EXPECT_EQ(view.calls.back(), "close");
}

TEST_F(UninstallerTest, CompleteRemoval) {
  ASSERT_NO_FATAL_FAILURE(Install());
  Write(App("DB\\DB.WMX"), "");
  fs::DeleteFile(Sys(App("DB\\DB.WMX")));  // only an empty folder is left: counts as empty
  Uninstaller uninstaller = Make();
  uninstaller.PressMain();

  // Progress is the share of bytes done, in thousandths, rounded down. The listed files total 600
  // + 400 + 9 = 1009 bytes, so the positions are 600000 / 1009 = 594, then 1000000 / 1009 = 991,
  // then 1000; the missing gone.txt adds nothing. The readme's path, 49 bytes in GBK, is shown
  // shortened to drive, dots and file name, while the 30-byte paths are shown whole.
  const Calls expected = {"play",
                          "disable main",
                          "headline 正在卸载演示...",
                          "step 正在读取文件信息...",
                          "wait 500",
                          "step 正在删除 C:\\Program Files\\演示\\Demo.exe",
                          "progress 594",
                          "step 正在删除 C:\\...\\\\readme-with-a-long-name.txt",
                          "progress 991",
                          "step 正在删除 C:\\WINDOWS\\system32\\demo.dll",
                          "progress 1000",
                          "step 正在删除 C:\\Program Files\\演示\\gone.txt",
                          "progress 1000",
                          "step 正在删除文件类型关联",
                          "wait 500",
                          "step 正在删除右键关联",
                          "wait 500",
                          "step 正在删除文件快捷式",
                          "wait 500",
                          "step 正在删除注册表信息",
                          "wait 500",
                          "hide cancel",
                          "move main 60",
                          "enable main",
                          "main 完成",
                          "step ",
                          "headline 卸载完成,请单击[完成]退出",
                          "progress 1000",
                          "stop"};
  EXPECT_EQ(view.calls, expected);
  EXPECT_EQ(uninstaller.State(), UninstallState::Finished);

  EXPECT_FALSE(Exists(std::string(kApp)));
  EXPECT_FALSE(Exists("C:\\WINDOWS\\system32\\demo.dll"));
  EXPECT_FALSE(Exists(desktop + "\\Demo.lnk"));
  EXPECT_FALSE(Exists(programs + "\\演示"));  // with the uninstall shortcut
  EXPECT_TRUE(Exists(programs + "\\Other\\keep.lnk"));
  for (const char* key : {".dmo", "dmofile", "*\\shell\\用 Demo 打开", "folder\\shell\\Backup"})
    EXPECT_FALSE(registry.OpenKey(Root::ClassesRoot, Sys(key))) << key;
  EXPECT_TRUE(registry.OpenKey(Root::ClassesRoot, "*\\shell"));
  EXPECT_FALSE(registry.OpenKey(Root::CurrentUser, "Software\\Vendor\\Demo"));
  EXPECT_TRUE(registry.OpenKey(Root::CurrentUser, "Software\\Vendor"));
  EXPECT_TRUE(registry.OpenKey(Root::CurrentUser, "Software\\Keep"));  // wrongly cased root
  EXPECT_FALSE(registry.OpenKey(Root::LocalMachine, "Software\\Demo"));
  EXPECT_FALSE(registry.QueryString(Root::CurrentUser, "Software\\Run", "Demo"));

  // In the Finished state the main button only closes the window; no removal runs again.
  view.calls.clear();
  uninstaller.PressMain();
  EXPECT_EQ(view.calls, Calls{"close"});
}

// Files that the log does not list stay, are listed, and go with the remove-rest button.
TEST_F(UninstallerTest, FilesRemainThenTheRestIsRemoved) {
  ASSERT_NO_FATAL_FAILURE(Install());
  settings.languageFlag = "FALSE";
  Uninstaller uninstaller = Make();
  uninstaller.PressMain();
  EXPECT_EQ(uninstaller.State(), UninstallState::FilesRemain);
  const Calls tail(view.calls.end() - 9, view.calls.end());
  EXPECT_EQ(tail, (Calls{"close animation", "main 全部删除", "cancel Exit",
                         "list C:\\Program Files\\演示\\DB\\DB.WMX", "enable main", "step ",
                         "headline The following files aren't deleted.",
                         "place headline 125,10 200x25", "progress 1000"}));
  EXPECT_TRUE(view.Has("step Deleting files shortcut"));
  EXPECT_TRUE(Exists(App("DB\\DB.WMX")));
  // The uninstaller's program and the log are gone although the log names neither, so they do not
  // show up in the list either.
  EXPECT_FALSE(Exists(App("vevove.exe")) || Exists(App("setup.log")));

  view.calls.clear();
  // The state is FilesRemain now, so this press removes the folder with what is left in it and
  // then closes.
  uninstaller.PressMain();
  EXPECT_EQ(view.calls, Calls{"close"});
  EXPECT_FALSE(Exists(std::string(kApp)));
}

// A file held open is listed; the remove-rest button reports it and the window stays, until
// it is released.
TEST_F(UninstallerTest, AFileInUseStaysUntilReleased) {
  ASSERT_NO_FATAL_FAILURE(Install());
  fs::File held;
  // The open handle makes deletion fail with Windows error 32, a sharing violation, which is the
  // number in the file error below.
  ASSERT_TRUE(held.Open(Sys(App("Demo.exe")), fs::File::Mode::Read));
  Uninstaller uninstaller = Make();
  uninstaller.PressMain();
  ASSERT_EQ(uninstaller.State(), UninstallState::FilesRemain);
  EXPECT_TRUE(
      view.Has("list C:\\Program Files\\演示\\DB\\DB.WMX C:\\Program Files\\演示\\Demo.exe"));
  view.calls.clear();
  uninstaller.PressMain();
  EXPECT_EQ(view.calls, Calls{"file error C:\\Program Files\\演示\\Demo.exe 32"});
  EXPECT_EQ(uninstaller.State(), UninstallState::FilesRemain);
  held.Close();
  view.calls.clear();
  uninstaller.PressMain();
  EXPECT_EQ(view.calls, Calls{"close"});
  EXPECT_FALSE(Exists(std::string(kApp)));
}

TEST_F(UninstallerTest, AnUnreadableLogChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(Install());
  fs::DeleteFile(Sys(App("setup.log")));
  Uninstaller uninstaller = Make();
  uninstaller.PressMain();
  // The button is enabled again and the state stays Ready, so the user can try once more.
  EXPECT_EQ(view.calls, (Calls{"play", "disable main", "message vur1o2r | 打开 setup.log 失败!",
                               "stop", "enable main"}));
  EXPECT_EQ(uninstaller.State(), UninstallState::Ready);
  EXPECT_TRUE(Exists(App("Demo.exe")) && Exists(App("vevove.exe")));
  EXPECT_TRUE(registry.OpenKey(Root::ClassesRoot, ".dmo"));
  settings.languageFlag = "";
  view.calls.clear();
  Make().PressMain();
  EXPECT_TRUE(view.Has("message vur1o2r | Open setup.log file failure!"));
}

// Lines ending CR LF lose their last character, so the entries name other paths.
TEST_F(UninstallerTest, CrLfLogNamesOtherPaths) {
  ASSERT_NO_FATAL_FAILURE(Install("\r\n"));
  Uninstaller uninstaller = Make();
  uninstaller.PressMain();
  EXPECT_TRUE(Exists(App("Demo.exe")));  // "Demo.ex" was deleted instead
  EXPECT_TRUE(Exists(desktop + "\\Demo.lnk"));
  EXPECT_EQ(uninstaller.State(), UninstallState::FilesRemain);
  EXPECT_FALSE(Exists(App("setup.log")));
}

// A shortcut folder that cannot be emptied stops the sequence: the file error, the main button
// stays disabled, and nothing after the shortcuts is done.
TEST_F(UninstallerTest, AHeldFileInTheProgramGroupStopsTheSequence) {
  ASSERT_NO_FATAL_FAILURE(Install());
  // The log does not name notes.txt, yet the file error for it shows that clearing the program
  // group takes unlisted files too, not just the logged shortcuts.
  Write(programs + "\\演示\\文档\\notes.txt", "user");
  fs::File held;
  ASSERT_TRUE(held.Open(Sys(programs + "\\演示\\文档\\notes.txt"), fs::File::Mode::Read));
  Uninstaller uninstaller = Make();
  uninstaller.PressMain();
  EXPECT_EQ(view.calls.back(), "file error " + programs + "\\演示\\文档\\notes.txt 32");
  EXPECT_FALSE(view.Has("enable main"));
  EXPECT_EQ(uninstaller.State(), UninstallState::Ready);
  // The registry step and the deletion of the uninstaller's own files come after the shortcuts, so
  // both must still be untouched.
  EXPECT_TRUE(registry.OpenKey(Root::CurrentUser, "Software\\Vendor\\Demo"));
  EXPECT_TRUE(Exists(App("vevove.exe")));
  uninstaller.PressCancel();
  EXPECT_EQ(view.calls.back(), "close");
}

// Sections without entries show nothing and make no pause; nothing listed: the progress stays
// at 0 until the end.
TEST_F(UninstallerTest, EmptySectionsAndADriveRootLog) {
  machine.Get().SetDrive('D', drive.Path(), fs::DriveType::Fixed);
  Write("D:\\user.txt", "the user's");
  Write("D:\\Data\\more.txt", "the user's");
  Write("D:\\vevove.exe", "uninstaller");
  // The log sits in the root of a drive, so the folder to clear away would be the whole of D.
  Write("D:\\setup.log",
        "[FILELIST]\r\r\nD:\\missing.txt\r\r\n\r\r\n[TYPELIST]\r\r\n\r\r\n[RIGHTCLICK]\r\r\n\r\r\n["
        "SHORTCUTLIST]\r\r\n");
  settings.productKeyName.clear();
  Uninstaller uninstaller(settings, "D:\\setup.log", "vur1o2r", view,
                          ProtectedFolders::OfMachine());
  uninstaller.PressMain();
  // One pause in the whole run, against five in CompleteRemoval.
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "wait 500"), 1);
  // The only listed file does not exist, so the total is 0 bytes and no share can be worked out by
  // division; the position has to be 0.
  EXPECT_TRUE(view.Has("progress 0"));
  EXPECT_TRUE(view.Has("list D:\\Data\\more.txt D:\\user.txt"));
  view.calls.clear();
  uninstaller.PressMain();  // the drive's root is never removed
  EXPECT_EQ(view.calls, Calls{"close"});
  EXPECT_TRUE(Exists("D:\\user.txt") && Exists("D:\\Data\\more.txt"));
  EXPECT_FALSE(Exists("D:\\vevove.exe") || Exists("D:\\setup.log"));
}

}  // namespace
}  // namespace lorvane::vevove
