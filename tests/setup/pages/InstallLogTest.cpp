/*
 * Each test runs an InstallLog against a simulated Windows machine and compares the whole of
 * setup.log byte by byte with the expected lines. The fixture holds the settings and folders; a
 * test changes them, then WriteLog opens the log, writes the fixed sections, adds the shortcut
 * links and closes it, and LogBytes reads the file back. That order matters, because the links
 * form the tail of the log. The last tests cover an open that fails, a disk that fills up after
 * the open, and how error codes become causes and messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/PathFolders.h"
#include "platform/fs/FileException.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "setup/pages/InstallLog.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using text::Sys;

// Lines as they lie on disk: each one followed by 0x0D 0x0D 0x0A.
std::string Lines(const std::vector<std::string>& lines) {
  std::string bytes;
  // An empty string gives a bare terminator, which is how the expectations spell the blank line
  // between two sections.
  for (const std::string& line : lines) bytes += line + "\r\r\n";
  return bytes;
}

// The logged flag decides whether the entry appears under [FILELIST]; kind and subfolder only
// decide the path written there.
FileEntry Entry(std::int32_t kind, std::string_view subfolder, std::string_view name, bool logged) {
  FileEntry entry;
  entry.folderKind = kind;
  entry.subfolder = subfolder;
  entry.name = name;
  entry.logForUninstall = logged;
  return entry;
}

class InstallLogTest : public ::testing::Test {
 protected:
  // The install folder has to exist first, since Open does not succeed in a missing one. A test
  // that changes folders.install must create the new folder itself.
  void SetUp() override { CreatePathFolders(folders.install); }

  // Writes the whole log as the finish page does.
  void WriteLog(const std::vector<std::string>& shortcuts = {}) {
    InstallLog log;
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its own
    // comparison.
    ASSERT_TRUE(log.Open(folders.install));
    log.WriteFixedSections(settings, folders);
    for (const std::string& link : shortcuts) log.AddShortcut(link);
    log.Close();
  }
  std::filesystem::path Host(std::string_view winPath) {
    // Paths in these tests are GBK bytes, while the machine's lookup is given UTF-8.
    return machine.Host(text::GbkToUtf8(winPath));
  }
  std::string LogBytes() {
    return test::TestMachine::ReadHostFile(Host(folders.install + "setup.log"));
  }

  test::TestMachine machine;
  // The install folder ends in a backslash and the two Windows folders do not; names are appended
  // straight to the first, and the log puts a separator after the others.
  InstallFolders folders{"C:\\WINDOWS", "C:\\WINDOWS\\system32", "C:\\Program Files\\Demo\\"};
  SetupSettings settings;
};

TEST_F(InstallLogTest, CompleteLog) {
  settings.fileList.Append(Entry(kInstallFolderKind, "", "Demo.exe", true));
  // Not logged, so it must leave no trace between its two logged neighbours.
  settings.fileList.Append(Entry(kInstallFolderKind, "DB", "DB.WMX", false));
  settings.fileList.Append(Entry(kSystemFolderKind, "", "demo.ocx", true));
  settings.fileTypes[0].extension = "dmo";
  settings.fileMenuText = "Open with Demo";
  WriteLog({"C:\\Documents and Settings\\user\\Desktop\\Demo.lnk",
            "C:\\Documents and Settings\\user\\Start Menu\\Programs\\Demo\\Demo.lnk"});
  EXPECT_EQ(
      LogBytes(),
      Lines({"[FILELIST]", "C:\\Program Files\\Demo\\Demo.exe", "C:\\WINDOWS\\system32\\demo.ocx",
             "", "[TYPELIST]", "dmo", "", "[RIGHTCLICK]", "FILE\\Open with Demo", "",
             "[SHORTCUTLIST]", "C:\\Documents and Settings\\user\\Desktop\\Demo.lnk",
             "C:\\Documents and Settings\\user\\Start Menu\\Programs\\Demo\\Demo.lnk"}));
}

// All four headings are written even when nothing stands under them, and a blank line follows each
// section but the last.
TEST_F(InstallLogTest, SectionsWithoutEntries) {
  const std::string empty =
      Lines({"[FILELIST]", "", "[TYPELIST]", "", "[RIGHTCLICK]", "", "[SHORTCUTLIST]"});
  // Nothing logged at all; the program of an empty extension does not count.
  settings.fileList.Append(Entry(kInstallFolderKind, "", "a.exe", false));
  settings.fileTypes[1].program = "INSTALL_FOLDER\\a.exe";
  // A menu program without a menu text gives no line under [RIGHTCLICK] either.
  settings.fileMenuProgram = "INSTALL_FOLDER\\a.exe";
  WriteLog();
  EXPECT_EQ(LogBytes(), empty);

  // Only the folder entry, and the second extension slot alone.
  settings.folderMenuText = Sys("用演示打开");
  // Slot 0 stays empty, so this shows that an empty slot is skipped, neither ending the list nor
  // leaving a blank line.
  settings.fileTypes[1].extension = "abc";
  // The second log goes to the same path; the exact comparison would fail if it were appended to
  // the first.
  WriteLog();
  EXPECT_EQ(LogBytes(), Lines({"[FILELIST]", "", "[TYPELIST]", "abc", "", "[RIGHTCLICK]",
                               Sys("FOLDER\\用演示打开"), "", "[SHORTCUTLIST]"}));
}

TEST_F(InstallLogTest, ReadOnlyHiddenOldLogIsReplaced) {
  const std::string path = folders.install + "setup.log";
  // The old file is far longer than the new log, so any bytes left over from it would show in the
  // comparison.
  test::TestMachine::WriteHostFile(Host(path), std::string(4096, 'o'));
  // WriteLog asserts that Open succeeds, so these attributes must not stop the log from being
  // replaced.
  ASSERT_TRUE(fs::SetAttributes(path, fs::kAttrReadOnly | fs::kAttrHidden));
  WriteLog({"C:\\x.lnk"});
  EXPECT_EQ(LogBytes(), Lines({"[FILELIST]", "", "[TYPELIST]", "", "[RIGHTCLICK]", "",
                               "[SHORTCUTLIST]", "C:\\x.lnk"}));
}

// GBK bytes go into the log as they are, whatever their trail bytes (誠 ends in 0x5C).
TEST_F(InstallLogTest, GbkPaths) {
  // With 誠 last, the folder ends in two 0x5C bytes, of which only the second is a separator. Code
  // that looks at single bytes would take both for backslashes.
  folders.install = Sys("C:\\Program Files\\演示誠\\");
  CreatePathFolders(folders.install);
  settings.fileList.Append(Entry(kInstallFolderKind, Sys("数据"), Sys("库.mdb"), true));
  WriteLog({Sys("C:\\Documents and Settings\\user\\Desktop\\演示.lnk")});
  EXPECT_EQ(LogBytes(), Lines({"[FILELIST]", Sys("C:\\Program Files\\演示誠\\数据\\库.mdb"), "",
                               "[TYPELIST]", "", "[RIGHTCLICK]", "", "[SHORTCUTLIST]",
                               Sys("C:\\Documents and Settings\\user\\Desktop\\演示.lnk")}));
}

TEST_F(InstallLogTest, OpenFailsWhereTheFileCannotBeMade) {
  InstallLog log;
  // The missing folder makes Open return false instead of throwing or creating the folder.
  EXPECT_FALSE(log.Open("C:\\Missing\\"));
  EXPECT_FALSE(log.IsOpen());
  EXPECT_EQ(InstallLog::OpenFailureMessage(true), Sys("创建 setup.log 文件失败!"));
  EXPECT_EQ(InstallLog::OpenFailureMessage(false), "Create setup.log failure!");
}

// A full disk after a successful open: the writer throws the file error, naming the log.
TEST_F(InstallLogTest, FullDiskRaisesTheFileError) {
  folders.install = Sys("C:\\Program Files\\演示\\");
  CreatePathFolders(folders.install);
  const std::string path = folders.install + "setup.log";
  const std::string neighbour = folders.install + "Demo.exe";
  test::TestMachine::WriteHostFile(Host(neighbour), "program");
  // On Linux /dev/full can be opened but refuses every write for lack of space, so Open succeeds
  // and the failure comes from the writing.
  std::filesystem::create_symlink("/dev/full", Host(path));
  struct stat before {};
  // The device's mode is kept to show at the end that no permission change went through the link.
  ASSERT_EQ(::stat("/dev/full", &before), 0);

  InstallLog log;
  ASSERT_TRUE(log.Open(folders.install));
  try {
    log.WriteFixedSections(settings, folders);
    // Reached only if nothing was thrown; FAIL then ends the test.
    FAIL() << "no file error";
  } catch (const fs::FileException& e) {
    EXPECT_EQ(e.GetCause(), fs::FileException::Cause::DiskFull);
    EXPECT_EQ(e.Path(), path);
    EXPECT_EQ(e.Message(),
              Sys("The disk is full; C:\\Program Files\\演示\\setup.log could not be written."));
  }
  // The failure is not a one-time event: a later write throws as well, and Close must still get
  // through without an exception, which would fail the test.
  EXPECT_THROW(log.AddShortcut("C:\\x.lnk"), fs::FileException);
  log.Close();

  // The link and everything beside it are as they were.
  EXPECT_TRUE(std::filesystem::is_symlink(Host(path)));
  EXPECT_EQ(test::TestMachine::ReadHostFile(Host(neighbour)), "program");
  struct stat after {};
  ASSERT_EQ(::stat("/dev/full", &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
}

// Three known error codes each have a cause and sentence of their own; 9999 stands for the rest,
// which fall back to Generic. The path passed in appears in each message.
TEST(FileExceptionTest, CauseAndMessage) {
  const struct {
    std::uint32_t error;
    fs::FileException::Cause cause;
    std::string message;
  } cases[] = {
      {fs::kErrorDiskFull, fs::FileException::Cause::DiskFull,
       "The disk is full; C:\\a.log could not be written."},
      {fs::kErrorAccessDenied, fs::FileException::Cause::AccessDenied,
       "Access to C:\\a.log was denied."},
      {fs::kErrorSharingViolation, fs::FileException::Cause::SharingViolation,
       "C:\\a.log is in use by another program."},
      {9999, fs::FileException::Cause::Generic, "An error occurred while accessing C:\\a.log."},
  };
  for (const auto& c : cases) {
    const fs::FileException e("C:\\a.log", c.error);
    EXPECT_EQ(e.GetCause(), c.cause) << c.error;
    EXPECT_EQ(e.Message(), c.message);
  }
}

}  // namespace
}  // namespace lorvane::setup
