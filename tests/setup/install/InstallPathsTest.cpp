/*
 * Checks how a folder word, or an entry's folder kind and subfolder, becomes a full target path,
 * and that TargetPath also creates the folders leading there. The two tables compare plain strings
 * against given folders; the last test needs a TestMachine because it touches the file system.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "setup/install/InstallPaths.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

// Only the install folder ends in a backslash, so the tables cover joining with and without one.
const InstallFolders kFolders{"C:\\WINDOWS", "C:\\WINDOWS\\system32", "D:\\Apps\\Lorvane\\"};

// The text splits at its first backslash: SYSTEM_FOLDER\sub\x.dll gives the system folder plus
// sub\x.dll. An unknown word is dropped and the rest goes to the install folder, but a text
// without a backslash is kept whole, even when it is a known word.
TEST(ResolveFolderPathTest, Cases) {
  const struct {
    std::string text;
    InstallFolders folders;
    std::string path;
  } cases[] = {
      {"WINDOWS_FOLDER\\notepad.exe", kFolders, "C:\\WINDOWS\\notepad.exe"},
      {"SYSTEM_FOLDER\\sub\\x.dll", kFolders, "C:\\WINDOWS\\system32\\sub\\x.dll"},
      {"INSTALL_FOLDER\\Lorvane.exe", kFolders, "D:\\Apps\\Lorvane\\Lorvane.exe"},
      {"windows_folder\\a.exe", kFolders, "D:\\Apps\\Lorvane\\a.exe"},  // case matters
      {"\\a.exe", kFolders, "D:\\Apps\\Lorvane\\a.exe"},                // empty word
      {"a.exe", kFolders, "D:\\Apps\\Lorvane\\a.exe"},                  // no backslash: all rest
      {"WINDOWS_FOLDER", kFolders, "D:\\Apps\\Lorvane\\WINDOWS_FOLDER"},
      {"WINDOWS_FOLDER\\", kFolders, "C:\\WINDOWS\\"},
      {"WINDOWS_FOLDER\\a.exe", {"C:\\", "C:\\", "D:\\"}, "C:\\a.exe"},  // root keeps one backslash
      {"", kFolders, "D:\\Apps\\Lorvane\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveFolderPath(c.text, c.folders), c.path) << c.text;
}

FileEntry Entry(std::int32_t kind, std::string_view subfolder, std::string_view name) {
  FileEntry entry;
  entry.folderKind = kind;
  entry.subfolder = subfolder;
  entry.name = name;
  return entry;
}

// The pair D5 5C is one GBK character, so a check of the last byte alone would take it for a
// separator and join the names wrongly.
TEST(ComposeTargetPathTest, Cases) {
  const struct {
    FileEntry entry;
    InstallFolders folders;
    std::string path;
  } cases[] = {
      {Entry(kSystemFolderKind, "", "x.dll"), kFolders, "C:\\WINDOWS\\system32\\x.dll"},
      {Entry(kWindowsFolderKind, "Fonts", "f.ttf"), kFolders, "C:\\WINDOWS\\Fonts\\f.ttf"},
      {Entry(kInstallFolderKind, "DB\\", "DB.WMX"), kFolders, "D:\\Apps\\Lorvane\\DB\\DB.WMX"},
      {Entry(0, "", "odd.txt"), kFolders, "D:\\Apps\\Lorvane\\odd.txt"},
      {Entry(kWindowsFolderKind, "", "w.ini"), {"C:\\", "", ""}, "C:\\w.ini"},
      {Entry(kInstallFolderKind, "", "a.txt"), {"", "", "D:\\x"}, "D:\\x\\a.txt"},
      // a subfolder ending in the trail byte 0x5C still gets its backslash
      {Entry(kInstallFolderKind, "\xD5\x5C", "a.txt"), kFolders,
       "D:\\Apps\\Lorvane\\\xD5\x5C\\a.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComposeTargetPath(c.entry, c.folders), c.path) << c.entry.name.View();
  }
}

TEST(TargetPathTest, CreatesTheFoldersAlongTheTarget) {
  test::TestMachine machine;
  const InstallFolders folders = MachineInstallFolders("C:\\Program Files\\Lorvane\\");
  EXPECT_EQ(folders.windows, machine.Get().WindowsFolder());
  FileList files;
  files.Append(Entry(kInstallFolderKind, "data", "sub\\file.dat"));
  files.Append(Entry(kSystemFolderKind, "", "x.dll"));

  const std::string path = TargetPath(files, 0, folders);
  EXPECT_EQ(path, "C:\\Program Files\\Lorvane\\data\\sub\\file.dat");
  EXPECT_TRUE(
      fs::GetStatus("C:\\Program Files\\Lorvane\\data\\sub").value_or(fs::FileStatus{}).isFolder);
  // Only the folders are made; the file itself is left to the caller.
  EXPECT_FALSE(fs::Exists(path));

  // This call has to precede the one with index 2: it moves the cursor to entry 1, which is what
  // the index past the end then yields.
  EXPECT_EQ(TargetPath(files, 1, folders), machine.Get().SystemFolder() + "\\x.dll");
  // An index past the end keeps the cursor's entry.
  EXPECT_EQ(TargetPath(files, 2, folders), machine.Get().SystemFolder() + "\\x.dll");
  // An empty list has no entry to fall back on, so the path is empty.
  FileList none;
  EXPECT_EQ(TargetPath(none, 0, folders), "");
}

}  // namespace
}  // namespace lorvane::setup
