/*
 * These tests cover the steps behind a single shortcut: finding the folder of a place, forming the
 * link's path from a file entry, and writing the .lnk file. Folders come from the simulated
 * machine's profile, and written links are read back in two ways, as named fields and through
 * LoadShellLink. The remaining tests fix the limits, namely how long a link path may be and which
 * targets are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/fs/Files.h"
#include "platform/shell/ShellLink.h"
#include "platform/text/Gbk.h"
#include "setup/pages/Shortcuts.h"
#include "tests/support/LnkInfo.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using text::GbkToUtf8;
using text::Sys;

class ShortcutsTest : public ::testing::Test {
 protected:
  std::string Folder(std::string_view name) { return machine_.Get().SpecialFolder(name) + "\\"; }
  std::map<std::string, std::string> Info(const std::string& lnk) {
    return test::LnkInfo(machine_.Get().HostPath(lnk).value());
  }
  test::TestMachine machine_;
};

// Each result ends in a backslash, so a file name can be appended directly.
TEST_F(ShortcutsTest, PlacesResolveToTheProfileFolders) {
  EXPECT_EQ(SpecialFolderPath(ShortcutPlace::QuickLaunch), Folder("quicklaunch"));
  // The path is spelled out once, so that the check does not rest on the machine's own folder
  // table alone.
  EXPECT_EQ(SpecialFolderPath(ShortcutPlace::QuickLaunch),
            machine_.Get().ProfileFolder() +
                "\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch\\");
  EXPECT_EQ(SpecialFolderPath(ShortcutPlace::Desktop), Folder("desktop"));
  EXPECT_EQ(SpecialFolderPath(ShortcutPlace::StartMenu), Folder("startmenu"));
  EXPECT_EQ(SpecialFolderPath(ShortcutPlace::ProgramGroup), Folder("programs"));
  // Folder numbers beyond the four places work too, and an unknown one gives an empty string, not
  // a lone backslash.
  EXPECT_EQ(SpecialFolderPath(0x0021), Folder("cookies"));
  EXPECT_EQ(SpecialFolderPath(0x7F), "");
}

// An empty shortcutName means that the link is named after the file.
FileEntry Entry(std::string_view name, std::string_view shortcutName = {},
                std::string_view groupFolder = {}) {
  FileEntry entry;
  entry.name = name;
  entry.shortcutName = shortcutName;
  entry.shortcutGroupFolder = groupFolder;
  return entry;
}

// A name taken from the file is cut at its first dot, so my.app.exe gives my.lnk, while a given
// shortcut name is kept whole, so "Run a.b" gives "Run a.b.lnk". The group subfolder counts only
// in the program group; on the desktop the same entry gives plain a.lnk.
TEST_F(ShortcutsTest, LinkNamesAndFolders) {
  const std::string product = Sys("库存");
  const std::string group = Folder("programs") + product + "\\";
  const struct {
    FileEntry entry;
    ShortcutPlace place;
    std::string path;
  } cases[] = {
      {Entry("readme.txt"), ShortcutPlace::Desktop, Folder("desktop") + "readme.lnk"},
      {Entry("my.app.exe"), ShortcutPlace::StartMenu, Folder("startmenu") + "my.lnk"},
      {Entry("noext"), ShortcutPlace::QuickLaunch, Folder("quicklaunch") + "noext.lnk"},
      {Entry("a.exe", "Run a.b"), ShortcutPlace::Desktop, Folder("desktop") + "Run a.b.lnk"},
      {Entry(Sys("报表.exe")), ShortcutPlace::ProgramGroup, group + Sys("报表.lnk")},
      {Entry("a.exe", "", "Tools"), ShortcutPlace::ProgramGroup, group + "Tools\\a.lnk"},
      {Entry("a.exe", "", "Tools"), ShortcutPlace::Desktop, Folder("desktop") + "a.lnk"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortcutPath(c.entry, c.place, product), c.path) << GbkToUtf8(c.path);
  }
}

TEST_F(ShortcutsTest, LinkCarriesTargetWorkingFolderDescriptionAndShowCommand) {
  const std::string target = Sys("C:\\Program Files\\库存\\主程序.exe");
  const std::string link = Folder("desktop") + Sys("库存.lnk");
  // The target file is never created here; a link can be written without it.
  ASSERT_TRUE(CreateShortcut(target, link, Sys("库存管理")));

  auto info = Info(link);
  EXPECT_EQ(info["Local path"], GbkToUtf8(target));
  // The working folder is the target's folder without the closing backslash.
  EXPECT_EQ(info["Working directory"], "C:\\Program Files\\库存");
  EXPECT_EQ(info["Description"], "库存管理");
  // Counting shows that the field is absent; indexing would return an empty string in either case.
  EXPECT_EQ(info.count("Command line arguments"), 0u);
  EXPECT_EQ(info.count("Icon location"), 0u);
  const auto read = shell::LoadShellLink(link);
  // Must hold before the lines below dereference the result.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->showCommand, 5u);
  EXPECT_EQ(read->hotKey, 0);
  EXPECT_FALSE(read->arguments);
  EXPECT_FALSE(read->iconLocation);
}

// The link's name reaches the file as at most 259 UTF-16 characters; GBK bytes do not count.
TEST_F(ShortcutsTest, LinkPathIsLimitedTo259Characters) {
  std::string chinese;
  for (int i = 0; i < 20; ++i) chinese += Sys("链");
  const std::string base = "C:\\L\\" + chinese + "\\";  // 26 characters, 46 bytes
  // 26 + 229 + 4 makes exactly 259 characters, but 279 bytes in GBK, so a limit counted in bytes
  // would refuse this path. The next one has one x more and reaches 260.
  const std::string fits = base + std::string(259 - 26 - 4, 'x') + ".lnk";
  const std::string over = base + std::string(260 - 26 - 4, 'x') + ".lnk";
  ASSERT_TRUE(fs::CreateFolder("C:\\L"));
  // The folder is created by its name without the final backslash, and only after its parent. With
  // both in place, length is the only difference between the two links.
  ASSERT_TRUE(fs::CreateFolder(base.substr(0, base.size() - 1)));
  EXPECT_TRUE(CreateShortcut("C:\\App\\a.exe", fits, ""));
  EXPECT_TRUE(fs::Exists(fits));
  EXPECT_FALSE(CreateShortcut("C:\\App\\a.exe", over, ""));
  EXPECT_FALSE(fs::Exists(over));
}

TEST_F(ShortcutsTest, TargetWithoutAFolderHasNoWorkingFolder) {
  const std::string link = Folder("desktop") + "x.lnk";
  EXPECT_FALSE(CreateShortcut("a.exe", link, ""));  // not a drive path: nothing is written
  EXPECT_FALSE(fs::Exists(link));
  // The same link path now works, so the refusal above was due to the target alone.
  ASSERT_TRUE(CreateShortcut("C:\\a.exe", link, ""));
  // For a file in the drive root, cutting at the last backslash leaves just the drive.
  EXPECT_EQ(Info(link)["Working directory"], "C:");
}

}  // namespace
}  // namespace lorvane::setup
