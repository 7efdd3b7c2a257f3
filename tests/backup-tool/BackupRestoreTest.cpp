// The backup and restore sequences without a window: what happens between the question and the
// copy (a folder or a drive gone), long and Chinese paths, two backups in one second.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "backup-tool/BackupRestore.h"
#include "backup-tool/VostalTexts.h"
#include "platform/fs/FileException.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

namespace lorvane::vostal {
namespace {

namespace fsys = std::filesystem;
using test::TempDir;
using test::TestMachine;
using text::Sys;

// Answers Yes (running `meanwhile` first, as if the user had waited) and records the rest.
class Prompt : public BackupPrompt {
 public:
  std::function<void()> meanwhile;
  std::vector<std::string> events;
  // Stays 0 until ShowError runs; an exception that is not a FileException counts as 1.
  std::uint32_t error = 0;

  // The disk changes after the folder was chosen but before the sequence sees the answer.
  bool Confirm(const std::string&) override {
    if (meanwhile) meanwhile();
    events.push_back("confirm");
    return true;
  }
  // The sequences speak GBK; storing UTF-8 lets the tests compare with plain literals.
  void Inform(const std::string& text) override { events.push_back(text::GbkToUtf8(text)); }
  void ShowError(const std::exception& e) override {
    const auto* file = dynamic_cast<const fs::FileException*>(&e);
    error = file ? file->WindowsError() : 1;
    events.push_back("error " + (file ? text::GbkToUtf8(file->Path()) : std::string(e.what())));
  }
  void Copying(bool started) override { events.push_back(started ? "copying" : "copied"); }
};

// Gives each test a machine with a small back-end file under C:\App\DB and an empty backup folder.
// Paths passed to Host are UTF-8, while those passed to RunBackup and RunRestore are GBK, hence
// the Sys calls.
class BackupRestoreTest : public ::testing::Test {
 protected:
  BackupRestoreTest() {
    TestMachine::WriteHostFile(machine_.Host("C:\\App\\DB\\DB.WMX"), "the shop's data");
    fsys::create_directories(machine_.Host("C:\\备份库"));
  }
  TestMachine machine_;
  const std::string app_ = "C:\\App";
  // Begins with its own backslash, so it is appended straight to a folder path; the digits stand
  // for 2007-03-05 09:08:07.
  const std::string stamp_ = Sys("\\备份070305090807");
};

TEST_F(BackupRestoreTest, TheWaitCursorCoversTheCopyOnly) {
  Prompt prompt;
  RunBackup(app_, Sys("C:\\备份库"), stamp_, prompt);
  // The order is what counts: the copy begins after the answer and has ended before the completion
  // message appears.
  EXPECT_EQ(prompt.events,
            (std::vector<std::string>{"confirm", "copying", "copied", "数据备份完毕!"}));
  EXPECT_EQ(TestMachine::ReadHostFile(machine_.Host("C:\\备份库\\备份070305090807\\DB.WMX")),
            "the shop's data");
}

TEST_F(BackupRestoreTest, TwoBackupsInOneSecondShareTheFolder) {
  Prompt first, second;
  RunBackup(app_, Sys("C:\\备份库"), stamp_, first);
  TestMachine::WriteHostFile(machine_.Host("C:\\App\\DB\\DB.WMX"), "later data");
  // The same stamp again: the existing folder must be accepted and the file in it replaced.
  RunBackup(app_, Sys("C:\\备份库"), stamp_, second);
  EXPECT_EQ(second.events.back(), "数据备份完毕!");
  EXPECT_EQ(TestMachine::ReadHostFile(machine_.Host("C:\\备份库\\备份070305090807\\DB.WMX")),
            "later data");
}

TEST_F(BackupRestoreTest, AFolderOrDriveGoneAfterTheChoiceIsAnError) {
  TempDir drive;
  // The drive has a host folder of its own, so deleting that folder takes the whole drive away.
  machine_.Get().SetDrive('E', drive.Path(), fs::DriveType::Removable);
  fsys::create_directories(drive.Path() / "backups");
  struct Case {
    const char* what;
    std::string chosen;
    std::function<void()> meanwhile;
  };
  for (const Case& c :
       {Case{"folder deleted", Sys("C:\\备份库"),
             [&] { fsys::remove_all(machine_.Host("C:\\备份库")); }},
        Case{"medium removed", "E:\\backups", [&] { fsys::remove_all(drive.Path()); }}}) {
    Prompt backup;
    backup.meanwhile = c.meanwhile;
    RunBackup(app_, c.chosen, stamp_, backup);
    EXPECT_EQ(backup.error, fs::kErrorPathNotFound) << c.what;
    // The path in the error is the stamped folder, not a DB.WMX inside it, which ties the failure
    // to that folder.
    EXPECT_EQ(backup.events.back(), "error " + text::GbkToUtf8(c.chosen + stamp_)) << c.what;
    // Needs no meanwhile: the backup attempt above has already removed the folder or drive.
    Prompt restore;
    RunRestore(app_, c.chosen, restore);
    EXPECT_NE(restore.error, 0u) << c.what;
    EXPECT_EQ(TestMachine::ReadHostFile(machine_.Host("C:\\App\\DB\\DB.WMX")), "the shop's data")
        << c.what;
  }
}

TEST_F(BackupRestoreTest, APathNearTheLengthLimitRoundTrips) {
  // 240 bytes of folder path (GBK), in folders of 21 bytes: the backup file's path goes past
  // 255 bytes.
  std::string folder = Sys("C:\\备份库");
  while (folder.size() < 240) folder += Sys("\\长长长长长长长长长长");
  // The start has 9 bytes and each step adds 21, so the loop ends at 9 + 11 * 21 = 240. The stamp
  // adds 17 and "\DB.WMX" another 7, which makes 264.
  fsys::create_directories(machine_.Host(text::GbkToUtf8(folder)));
  Prompt backup;
  RunBackup(app_, folder, stamp_, backup);
  // Stops the test here, since the restore below needs this backup as its source.
  ASSERT_EQ(backup.events.back(), "数据备份完毕!");
  TestMachine::WriteHostFile(machine_.Host("C:\\App\\DB\\DB.WMX"), "changed");
  Prompt restore;
  // The restore is given the stamped folder itself, the one that directly holds DB.WMX.
  RunRestore(app_, folder + stamp_, restore);
  EXPECT_EQ(restore.events.back(), "数据恢复完毕!");
  EXPECT_EQ(TestMachine::ReadHostFile(machine_.Host("C:\\App\\DB\\DB.WMX")), "the shop's data");
}

}  // namespace
}  // namespace lorvane::vostal
