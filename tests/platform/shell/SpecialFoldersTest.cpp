// Special folders by CSIDL on a fresh machine.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/Files.h"
#include "platform/shell/SpecialFolders.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

namespace lorvane::shell {
namespace {

// Checks which path SpecialFolderPath gives for a CSIDL, and when it creates the folder. The
// function is not handed a machine, yet its answers have to match the profile folder of the
// TestMachine, so each test constructs one first and keeps it alive around the calls. Asking for a
// path only names it; adding kCsidlFlagCreate also makes the folder.
TEST(SpecialFoldersTest, ProfileAndMachineFoldersByCsidl) {
  test::TestMachine machine;
  const std::string profile = machine.Get().ProfileFolder();
  const std::string allUsers = "C:\\Documents and Settings\\All Users";
  const struct {
    int csidl;
    std::string path;
  } cases[] = {
      {kCsidlDesktop, profile + "\\Desktop"},
      {kCsidlDesktopDirectory, profile + "\\Desktop"},
      {kCsidlPrograms, profile + "\\Start Menu\\Programs"},
      {kCsidlStartMenu, profile + "\\Start Menu"},
      {kCsidlPersonal, profile + "\\My Documents"},
      {kCsidlCookies, profile + "\\Cookies"},
      {kCsidlAppData, profile + "\\Application Data"},
      {kCsidlStartup, profile + "\\Start Menu\\Programs\\Startup"},
      {kCsidlLocalAppData, profile + "\\Local Settings\\Application Data"},
      {kCsidlProfile, profile},
      {kCsidlCommonPrograms, allUsers + "\\Start Menu\\Programs"},
      {kCsidlWindows, "C:\\WINDOWS"},
      {kCsidlSystem, "C:\\WINDOWS\\system32"},
      {kCsidlFonts, "C:\\WINDOWS\\Fonts"},
      {kCsidlProgramFiles, "C:\\Program Files"},
      {kCsidlProgramFilesCommon, "C:\\Program Files\\Common Files"},
  };
  // Compares names only. Several of these folders need not exist on a new machine, so existence is
  // checked separately for the ones below.
  for (const auto& c : cases) EXPECT_EQ(SpecialFolderPath(c.csidl), c.path) << c.csidl;

  // The folders a new machine makes exist; they are what the machine itself names.
  for (int csidl : {kCsidlDesktopDirectory, kCsidlPrograms, kCsidlStartMenu, kCsidlPersonal,
                    kCsidlCookies, kCsidlAppData}) {
    // GetStatus gives nothing for a missing path; value_or then supplies a default FileStatus, so
    // the check never reads an empty result.
    EXPECT_TRUE(fs::GetStatus(*SpecialFolderPath(csidl)).value_or(fs::FileStatus{}).isFolder)
        << csidl;
  }
  EXPECT_EQ(SpecialFolderPath(kCsidlCookies), machine.Get().SpecialFolder("cookies"));
}

TEST(SpecialFoldersTest, CreateFlagMakesTheFolderAndItsParents) {
  test::TestMachine machine;
  const std::string favorites = machine.Get().ProfileFolder() + "\\Favorites";
  const std::string history = machine.Get().ProfileFolder() + "\\Local Settings\\History";
  EXPECT_EQ(SpecialFolderPath(kCsidlFavorites), favorites);
  // Has to stand before the call with the create flag, which makes this very folder.
  EXPECT_FALSE(fs::Exists(favorites));  // named, not made
  EXPECT_EQ(SpecialFolderPath(kCsidlFavorites | kCsidlFlagCreate), favorites);
  // History lies one level deeper, inside Local Settings, so the parent has to be there or be made
  // as well.
  EXPECT_EQ(SpecialFolderPath(kCsidlHistory | kCsidlFlagCreate), history);
  // Looks at the host directory directly, without going through fs, to show that the path was made
  // under its proper name.
  EXPECT_TRUE(std::filesystem::is_directory(machine.Host("C:\\Documents and Settings")));
  EXPECT_TRUE(fs::GetStatus(favorites).value_or(fs::FileStatus{}).isFolder);
  EXPECT_TRUE(fs::GetStatus(history).value_or(fs::FileStatus{}).isFolder);
}

TEST(SpecialFoldersTest, UnknownCsidlHasNoFolder) {
  test::TestMachine machine;
  // An unknown number gives no value at all, not an empty path. A failure prints the number in
  // decimal, so 0x002A appears as 42.
  for (int csidl : {0x0001, 0x0003, 0x002A, 0x0099, 0x00FF})
    EXPECT_FALSE(SpecialFolderPath(csidl)) << csidl;
}

}  // namespace
}  // namespace lorvane::shell
