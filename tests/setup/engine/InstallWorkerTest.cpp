/*
 * Drives RunInstall over small packages made in memory and checks the exact sequence of view
 * calls, the placed files and the registry. A test fills settings_ through Add, which also grows
 * package_, and then Run writes those bytes to setup.exe and installs them into C:\App\. The
 * recording view supplies the clock from ticks, so the time estimates are repeatable. Two further
 * tests call FailureListText and ProgramTitle directly, with no machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs/Files.h"
#include "platform/registry/Registry.h"
#include "platform/text/Gbk.h"
#include "setup/install/InstallWorker.h"
#include "setup/install/ProgramTitle.h"
#include "tests/setup/engine/RecordingView.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using registry::Registry;
using registry::Root;
using test::RecordingInstallView;
using test::TestMachine;
using text::Sys;

// ADD_FAILURE marks the test as failed without leaving the function, so the install still gets an
// answer and runs on.
class NoQuestions : public Questioner {
 public:
  bool AskQuestion(std::string_view, std::string_view, std::string_view) override {
    ADD_FAILURE() << "no question expected";
    return true;
  }
};

// This test program carries no uninstaller image, so writing vevove.exe fails and the worker
// shows its message with the program's own name as caption.
class InstallWorkerTest : public ::testing::Test {
 protected:
  InstallWorkerTest() {
    settings_.pages[3].slots[1] = Sys("正在复制:");
    settings_.pages[3].slots[2] = Sys("剩余时间:");
    TestMachine::WriteHostFile(machine_.Host("C:\\pkg\\setup.exe"), "");
  }

  // The offset is taken before the bytes are appended, so entries lie back to back in list order.
  // Three entries of 1000 bytes start at 0, 1000 and 2000, and an empty one added after them
  // starts at 3000.
  void Add(std::string_view name, std::string_view subfolder, std::size_t length) {
    FileEntry entry;
    entry.name = name;
    entry.subfolder = subfolder;
    entry.packageOffset = static_cast<std::int32_t>(package_.size());
    entry.storedLength = static_cast<std::int32_t>(length);
    package_.append(length, 'x');
    settings_.fileList.Append(entry);
  }

  void Run() {
    TestMachine::WriteHostFile(machine_.Host("C:\\pkg\\setup.exe"), package_);
    InstallContext context{settings_, "C:\\pkg\\setup.exe", MachineInstallFolders("C:\\App\\"),
                           questions_};
    RunInstall(context, view_);
  }

  std::string Title() const { return text::GbkToUtf8(ProgramTitle()); }

  TestMachine machine_;
  SetupSettings settings_;
  NoQuestions questions_;
  RecordingInstallView view_;
  std::string package_;
};

TEST_F(InstallWorkerTest, ShowsEachEntryTheEstimateAndTheEnd) {
  settings_.interfaceTexts[kLanguageFlag] = "TRUE";
  Add("a.txt", "", 1000);
  Add("b.txt", Sys("很长的子文件夹名称\\第二层"), 1000);
  Add("c.txt", "", 1000);
  Add("d.txt", "", 0);
  // One tick for the start and one for each entry. At b.txt 4000 ms have passed for 2000 bytes,
  // 0.5 byte/ms, so the remaining 1000 bytes need 2 seconds; at c.txt no bytes are left, which
  // gives 0.
  view_.ticks = {1000, 1000, 5000, 6000, 8000};
  Run();

  const std::string shortened = Sys("C:\\...\\长的子文件夹名称\\第二层\\b.txt");
  EXPECT_EQ(shortened.size(), 36u);
  // Progress is in thousandths of the 3000 bytes, rounded down: 1000 gives 333 and 2000 gives 666.
  // The empty d.txt leaves it at 1000.
  const std::vector<std::string> expected = {
      "remaining 正在复制:...",  // the copying label until an estimate is there
      "copying 正在获取文件信息...",
      "wait 500",
      "copying 正在复制: C:\\App\\a.txt ",
      "remaining 剩余时间: 0秒",  // the first entry within the starting tick
      "progress 333",
      "repaint",
      "copying 正在复制: " + text::GbkToUtf8(shortened) + " ",
      "remaining 剩余时间: 2秒",
      "progress 666",
      "repaint",
      "copying 正在复制: C:\\App\\c.txt ",
      "remaining 剩余时间: 0秒",
      "progress 1000",
      "repaint",
      "copying 正在复制: C:\\App\\d.txt ",  // still 0 seconds: the line is left alone
      "progress 1000",
      "repaint",
      "show now",
      "message " + Title() + " | 创建 vevove.exe 失败!",
      "copying 安装完成",
      "remaining 估计剩余时间0秒.",
      "progress 1000",
      "stop animation",
      "wait 500",
      "message " + Title() + " | 以下文件或注册表项未能写入:\r\nC:\\App\\vevove.exe (路径不存在)",
      "finish page",
  };
  EXPECT_EQ(view_.calls, expected);
  // Only the displayed path is shortened; the file itself goes to the full one.
  EXPECT_EQ(fs::GetStatus(Sys("C:\\App\\很长的子文件夹名称\\第二层\\b.txt"))->size, 1000u);
}

// A right-click entry whose program is missing is dropped from the settings; one whose program
// is there is written, as is the install path.
TEST_F(InstallWorkerTest, RightClickEntriesAndInstallPath) {
  // tool.exe has to be in the package, because the folder entry below is kept only if its program
  // is there after the copying.
  Add("tool.exe", "", 10);
  settings_.fileMenuText = "Open with Tool";
  settings_.fileMenuProgram = "INSTALL_FOLDER\\missing.exe";
  settings_.folderMenuText = Sys("备份");
  settings_.folderMenuProgram = "INSTALL_FOLDER\\tool.exe";
  settings_.registryKeyName = "Demo\\Inventory";
  Run();

  EXPECT_EQ(settings_.fileMenuText, "");
  EXPECT_EQ(settings_.folderMenuText, Sys("备份"));
  Registry reg = Registry::Current();
  EXPECT_FALSE(reg.OpenKey(Root::ClassesRoot, "*\\shell"));
  EXPECT_EQ(reg.QueryString(Root::ClassesRoot, Sys("folder\\shell\\备份\\command"), ""),
            "C:\\App\\tool.exe");
  EXPECT_EQ(reg.QueryString(Root::CurrentUser, "Software\\Demo\\Inventory", "Install_Path"),
            "C:\\App\\");
  EXPECT_FALSE(reg.QueryString(Root::CurrentUser, "Software\\Demo\\Inventory", "Company"));
}

// Nothing to place: no division by zero, the bar only reaches 1000 at the end. A file-type slot
// without an extension is passed over even with a program.
TEST_F(InstallWorkerTest, EmptyPackageInEnglishWithOneFileType) {
  settings_.pages[3].slots[2] = "Left";
  settings_.fileTypes[0].program = "INSTALL_FOLDER\\a.exe";
  // Gives the class dmofile and its open command, though the package holds no b.exe: unlike a
  // right-click entry, a file type is written without its program being there.
  settings_.fileTypes[1].extension = "dmo";
  settings_.fileTypes[1].program = "INSTALL_FOLDER\\b.exe";
  Run();

  const std::vector<std::string> expected = {
      "remaining 正在复制:...",
      "copying Geting files information...",
      "wait 500",
      "show now",
      "message " + Title() + " | Create file vevove.exe failure!",
      "copying Creating file type...",
      "wait 500",
      "copying Install complete",
      "remaining 0 seconds have been left.",
      "progress 1000",
      "stop animation",
      "wait 500",
      "message " + Title() +
          " | The following files or registry entries were not written:\r\n"
          "C:\\App\\vevove.exe (path not found)",
      "finish page",
  };
  EXPECT_EQ(view_.calls, expected);
  Registry reg = Registry::Current();
  EXPECT_EQ(reg.QueryString(Root::ClassesRoot, ".dmo", ""), "dmofile");
  EXPECT_EQ(reg.QueryString(Root::ClassesRoot, "dmofile\\shell\\open\\command", ""),
            "C:\\App\\b.exe %1");
  // No registryKeyName is set in this test, so no Install_Path is written and the user's root
  // stays empty.
  EXPECT_EQ(reg.EnumKeys(Root::CurrentUser, "")->size(), 0u);
}

TEST(FailureListTextTest, ListsTwentyAndCountsTheRest) {
  std::vector<InstallFailure> failures(22, {"C:\\App\\a.dat", InstallFault::DiskFull});
  failures[0] = {"HKEY_CLASSES_ROOT\\.dmo", InstallFault::RegistryDamaged};
  const std::string english = FailureListText(failures, false);
  EXPECT_TRUE(
      english.starts_with("The following files or registry entries were not written:\r\n"
                          "HKEY_CLASSES_ROOT\\.dmo (registry file damaged)\r\n"
                          "C:\\App\\a.dat (disk full)\r\n"));
  EXPECT_TRUE(english.ends_with("C:\\App\\a.dat (disk full)\r\nand 2 more"));
  const std::string chinese = text::GbkToUtf8(FailureListText({failures[1]}, true));
  EXPECT_EQ(chinese, "以下文件或注册表项未能写入:\r\nC:\\App\\a.dat (磁盘已满)");
}

// Only the last dot of the file name counts: my.setup.exe loses just .exe. In the last case the
// dot belongs to the folder, and a name with no extension is kept whole.
TEST(ProgramTitleTest, FileNameWithoutItsExtension) {
  EXPECT_EQ(ProgramTitle("C:\\Disk1\\Setup.exe"), "Setup");
  EXPECT_EQ(ProgramTitle("C:\\Disk1\\my.setup.exe"), "my.setup");
  EXPECT_EQ(ProgramTitle("Z:\\tests\\setup_test"), "setup_test");
  EXPECT_EQ(ProgramTitle(Sys("C:\\安装.v1\\安装程序")), Sys("安装程序"));
}

}  // namespace
}  // namespace lorvane::setup
