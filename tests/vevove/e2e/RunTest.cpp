// The uninstaller's runs one by one: a damaged block, a missing or unreadable log, a file in
// use, a log with CR LF line ends, a log at a drive's root and links inside the install folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>

#include "common/FileRange.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/WaitForFile.h"
#include "tests/vevove/e2e/RemovalFixture.h"

namespace lorvane::test {
namespace {

using Lines = std::vector<std::string>;
using text::Sys;

class RunTest : public RemovalFixture {
 protected:
  // The removal copy started directly, as the first run starts it.
  std::string RemovalCopy() {
    const std::filesystem::path copy = Host("C:\\WINDOWS\\Temp\\vur1o2r.exe");
    std::filesystem::copy_file(InstalledUninstaller(), copy,
                               std::filesystem::copy_options::overwrite_existing);
    return copy.string();
  }
  bool Contains(const Lines& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
  }
};

TEST_F(RunTest, ADamagedBlockShowsTheTwoLanguageMessageAndChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(Install());
  const std::filesystem::path program = InstalledUninstaller();
  const auto size = std::filesystem::file_size(program);
  std::filesystem::resize_file(program, size - 3);  // the trailer loses its end
  std::ofstream(program, std::ios::app | std::ios::binary) << std::string(200, 'x');
  const Snapshot before = Take();
  const Lines log = Run(program.string(), {"click 1"});
  EXPECT_EQ(log, (Lines{"message \"\" \"初始化数据失败!\\r\\nInit data failure!\"", "end \"\" 1",
                        "exit 0"}));
  const Snapshot after = Take();
  EXPECT_EQ(after.files, before.files);
  EXPECT_EQ(after.registry, before.registry);
}

// No log where the command line says: the open-file dialog. Cancelled or answered with
// another name, the program ends without a word; the right file starts the window.
TEST_F(RunTest, AMissingLogIsAskedFor) {
  ASSERT_NO_FATAL_FAILURE(Install());
  const std::string copy = RemovalCopy();
  const Snapshot before = Take();
  EXPECT_EQ(Run(copy, {"close"}), (Lines{"show \"打开\"", "end \"打开\" 2", "exit 0"}));
  EXPECT_EQ(Run(copy, {"choose " + App("readme.txt")}, {"C:\\Nowhere\\setup.log"}),
            (Lines{"show \"打开\"", "end \"打开\" 1", "exit 0"}));
  EXPECT_EQ(Take().files, before.files);

  const Lines log = Run(copy, {"choose " + App("SETUP.LOG"), "click 1", "wait 1", "click 1"});
  EXPECT_EQ(
      log, (Lines{"show \"打开\"", "end \"打开\" 1", "show \"演示\"", "end \"演示\" 2", "exit 0"}));
  EXPECT_FALSE(Exists(std::string(kApp)));
}

// The first run hands the removal run the log's path unquoted; two blanks in a row survive,
// so the window comes up without asking for the log.
TEST_F(RunTest, ALogPathWithTwoBlanksInARowReachesTheRemovalRun) {
  ASSERT_NO_FATAL_FAILURE(Install(true, "C:\\x  y\\"));
  const Lines log = Run(InstalledUninstaller("C:\\x  y"), {"click 1", "wait 1", "click 1"});
  EXPECT_EQ(log, (Lines{"exit 0", "show \"演示\"", "end \"演示\" 2", "exit 0"}));
  EXPECT_FALSE(Exists("C:\\x  y"));
}

// A log that is there but cannot be read: the message, and the window stays ready.
TEST_F(RunTest, AnUnreadableLogLeavesTheWindowReady) {
  for (const bool chinese : {true, false}) {
    ASSERT_NO_FATAL_FAILURE(Install(chinese));
    const std::filesystem::path log = Host(App("setup.log"));
    std::filesystem::remove(log);
    std::filesystem::create_symlink(sources_.Path() / "missing.log", log);  // dangling
    const std::string copy = RemovalCopy();
    const Lines ui = Run(copy, {"click 1", "click 1", "wait 1", "click 2"}, {App("setup.log")});
    const std::string text = chinese ? "打开 setup.log 失败!" : "Open setup.log file failure!";
    EXPECT_EQ(ui, (Lines{"show \"演示\"", "message \"vur1o2r\" \"" + text + "\"",
                         "end \"vur1o2r\" 1", "end \"演示\" 2", "exit 0"}));
    EXPECT_TRUE(Exists(App("Demo.exe")) && Exists(App("vevove.exe")));
    std::filesystem::remove(log);  // the next install writes a log of its own
  }
}

// A file held open by another program stays and is listed; the remove-rest button reports it
// while it is held and removes it once it is released.
TEST_F(RunTest, AFileInUseRemainsUntilReleased) {
  ASSERT_NO_FATAL_FAILURE(Install());
  const std::string held = App("DB\\DB.WMX");
  const std::filesystem::path marker = std::filesystem::path(UiLog().string() + ".held");
  std::filesystem::remove(marker);
  pid_t holder = fork();
  if (holder == 0) {
    execl(HOLD_FILE, HOLD_FILE, held.c_str(), UiLog().c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_TRUE(WaitForFile(marker, std::chrono::seconds(5)));

  // Remove, then remove the rest while it is held (the file error), OK, and again.
  const Lines log =
      Run(InstalledUninstaller(), {"click 1", "wait 1", "click 1", "click 1", "wait 1", "click 1"});
  int status = 0;
  waitpid(holder, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[1], "show \"演示\"");
  EXPECT_EQ(log[2].rfind("message \"", 0), 0u);
  EXPECT_NE(log[2].find("C:\\\\Program Files\\\\演示\\\\DB\\\\DB.WMX"), std::string::npos)
      << log[2];
  EXPECT_EQ(log.back(), "exit 0");
  EXPECT_FALSE(Exists(std::string(kApp)));
}

// CR LF line ends: every entry loses its last character and names another path; what setup
// installed stays and is listed, and Exit leaves it.
TEST_F(RunTest, ACrLfLogNamesOtherPaths) {
  ASSERT_NO_FATAL_FAILURE(Install());
  const std::filesystem::path log = Host(App("setup.log"));
  std::string bytes = TestMachine::ReadHostFile(log);
  for (std::size_t at; (at = bytes.find("\r\r\n")) != std::string::npos;)
    bytes.replace(at, 3, "\r\n");
  TestMachine::WriteHostFile(log, bytes);
  const Lines ui = Run(InstalledUninstaller(), {"click 1", "wait 1", "click 2"});
  EXPECT_EQ(ui, (Lines{"exit 0", "show \"演示\"", "end \"演示\" 2", "exit 0"}));
  EXPECT_TRUE(Exists(App("Demo.exe")) && Exists(App("DB\\DB.WMX")));
  EXPECT_TRUE(Exists("C:\\WINDOWS\\演示\\demo.ini"));
  EXPECT_FALSE(Exists(App("vevove.exe")) || Exists(App("setup.log")));
}

// Installed at the root of a drive: the listed files go, the drive and the user's files stay.
TEST_F(RunTest, ALogAtADriveRootNeverErasesTheDrive) {
  TempDir drive;
  machine_.Get().SetDrive('D', drive.Path(), fs::DriveType::Fixed);
  TestMachine::WriteHostFile(drive.Path() / "user.txt", "the user's");
  TestMachine::WriteHostFile(drive.Path() / "Work" / "report.txt", "the user's");
  // The destination page does not take a drive's root: the engine installs there directly.
  ASSERT_NO_FATAL_FAILURE(Install(true, "D:\\", false));
  const Lines log = Run(InstalledUninstaller("D:"), {"click 1", "wait 1", "click 1"});
  EXPECT_EQ(log, (Lines{"exit 0", "show \"演示\"", "end \"演示\" 2", "exit 0"}));
  EXPECT_FALSE(Exists("D:\\Demo.exe") || Exists("D:\\vevove.exe") || Exists("D:\\setup.log"));
  EXPECT_TRUE(Exists("D:\\user.txt") && Exists("D:\\Work\\report.txt"));
  EXPECT_TRUE(std::filesystem::exists(drive.Path()));
}

// Links inside the install folder go as links; what they point at stays.
TEST_F(RunTest, LinksInTheInstallFolderAreNotFollowed) {
  ASSERT_NO_FATAL_FAILURE(Install());
  TempDir outside;
  TestMachine::WriteHostFile(outside.Path() / "data" / "keep.txt", "outside");
  std::filesystem::create_directory_symlink(outside.Path() / "data", Host(App("data")));
  std::filesystem::create_directory_symlink(Host("C:\\WINDOWS"), Host(App("windows")));
  std::filesystem::create_symlink(outside.Path() / "data" / "keep.txt", Host(App("keep.txt")));
  // The links remain after the removal, are listed, and go with the remove-rest button.
  const Lines log = Run(InstalledUninstaller(), {"click 1", "wait 1", "click 1"});
  EXPECT_EQ(log, (Lines{"exit 0", "show \"演示\"", "end \"演示\" 2", "exit 0"}));
  EXPECT_FALSE(Exists(std::string(kApp)));
  EXPECT_EQ(TestMachine::ReadHostFile(outside.Path() / "data" / "keep.txt"), "outside");
  EXPECT_TRUE(Exists("C:\\WINDOWS\\system32") && Exists("C:\\WINDOWS\\Temp"));
}

}  // namespace
}  // namespace lorvane::test
