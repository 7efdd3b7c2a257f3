// Shell links written by SaveShellLink, read back by lnkinfo (an independent reader) and by
// our own reader for the fields lnkinfo misprints.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/fs/Files.h"
#include "platform/shell/ShellLink.h"
#include "platform/text/Gbk.h"
#include "tests/support/LnkInfo.h"
#include "tests/support/TestMachine.h"

namespace lorvane::shell {
namespace {

using text::GbkToUtf8;
using text::Sys;

// Saves links on a test machine and checks them through two readers: lnkinfo, run on the host path
// of the saved file, and LoadShellLink. Paths inside the machine are GBK bytes while lnkinfo's
// values are compared as UTF-8, so MakeFile takes UTF-8 and returns the GBK form that
// SaveShellLink expects. Most tests put a target in place, save a link on the desktop and compare
// what comes back; the others check that a refused save leaves no file.
class ShellLinkTest : public ::testing::Test {
 protected:
  std::string Desktop() { return machine_.Get().SpecialFolder("desktop"); }
  std::string Programs() { return machine_.Get().SpecialFolder("programs"); }
  // A file of the machine, given as UTF-8, with `bytes` of content; returns its GBK path.
  std::string MakeFile(std::string_view winPathUtf8, std::string_view bytes) {
    test::TestMachine::WriteHostFile(machine_.Host(winPathUtf8), bytes);
    return Sys(winPathUtf8);
  }
  std::map<std::string, std::string> Info(const std::string& lnkWinPath) {
    // The reader is handed a host path, so the Windows path is translated first; value() throws if
    // it has no host counterpart.
    return test::LnkInfo(machine_.Get().HostPath(lnkWinPath).value());
  }

  test::TestMachine machine_;
};

TEST_F(ShellLinkTest, LnkInfoReadsEveryStringOfALinkToAnExistingFile) {
  const std::string target =
      MakeFile("C:\\Program Files\\Lorvane\\Lorvane.exe", std::string(1234, 'x'));
  ShellLink link;
  link.target = target;
  link.arguments = "-open \"C:\\My Data\\x.db\"";
  link.workingFolder = "C:\\Program Files\\Lorvane";
  link.description = "Inventory";
  link.iconPath = "C:\\Program Files\\Lorvane\\Lorvane.ico";
  link.iconIndex = 2;
  link.showCommand = kSwShow;
  const std::string lnk = Desktop() + "\\Lorvane.lnk";
  ASSERT_TRUE(SaveShellLink(link, lnk));

  auto info = Info(lnk);
  // The GBK path can be compared directly because it is pure ASCII, which is the same in UTF-8. A
  // label the reader did not print yields an empty string from the map and fails the comparison.
  EXPECT_EQ(info["Local path"], target);
  EXPECT_EQ(info["Working directory"], link.workingFolder);
  EXPECT_EQ(info["Description"], "Inventory");
  EXPECT_EQ(info["Command line arguments"], link.arguments);
  EXPECT_EQ(info["Icon location"], link.iconPath);
  // Relative to the folder that holds the link: three steps up from the user's Desktop reach the
  // root of C:.
  EXPECT_EQ(info["Relative path"], "..\\..\\..\\Program Files\\Lorvane\\Lorvane.exe");
  EXPECT_EQ(info["Icon index"], "2");
  EXPECT_EQ(info["Drive type"], "Fixed (3)");

  auto read = LoadShellLink(lnk);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->showCommand, 5u);
  // 5 is stored unchanged, but a reader treats any value other than 3 and 7 as 1.
  EXPECT_EQ(read->EffectiveShowCommand(), 1u);
  EXPECT_EQ(read->fileSize, 1234u);
  EXPECT_EQ(read->fileAttributes, fs::GetAttributes(target));
  EXPECT_NE(read->writeTime, 0u);
  EXPECT_EQ(read->location->localPath, target);
}

TEST_F(ShellLinkTest, GbkNamesAndTextsReachTheReaderAsTheirCharacters) {
  // 淺 is 0x9C 0x5C in GBK: its trail byte must not split the path.
  const std::string target = MakeFile("C:\\Program Files\\零售淺\\主程序.exe", "MZ");
  ShellLink link;
  link.target = target;
  link.workingFolder = Sys("C:\\Program Files\\零售淺");
  link.description = Sys("库存管理系统");
  const std::string group = Programs() + Sys("\\零售淺");
  ASSERT_TRUE(fs::CreateFolder(group));
  const std::string lnk = group + Sys("\\卸载 零售淺.lnk");
  ASSERT_TRUE(SaveShellLink(link, lnk));

  auto info = Info(lnk);
  // Written here as plain UTF-8 literals, since target and link hold the same text in GBK.
  EXPECT_EQ(info["Local path"], "C:\\Program Files\\零售淺\\主程序.exe");
  EXPECT_EQ(info["Working directory"], "C:\\Program Files\\零售淺");
  EXPECT_EQ(info["Description"], "库存管理系统");
  // The link's folder lies five levels below the root, hence five steps up. Taking the 0x5C trail
  // byte for a separator would add a level and break the count.
  EXPECT_EQ(info["Relative path"], "..\\..\\..\\..\\..\\Program Files\\零售淺\\主程序.exe");

  auto read = LoadShellLink(lnk);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->description, link.description);
  EXPECT_EQ(read->workingDir, link.workingFolder);
  EXPECT_EQ(read->location->localPath, target);
}

TEST_F(ShellLinkTest, ShowCommandIsStoredAsGivenAndReadAsOneThreeOrSeven) {
  const std::string target = MakeFile("C:\\App\\app.exe", "x");
  const struct {
    int stored;
    unsigned effective;
  } cases[] = {{1, 1}, {3, 3}, {7, 7}, {5, 1}, {0, 1}, {2, 1}, {10, 1}};
  // The same file is written over in each round, so each read also shows that the previous show
  // command is gone.
  for (const auto& c : cases) {
    ShellLink link;
    link.target = target;
    link.showCommand = c.stored;
    const std::string lnk = Desktop() + "\\show.lnk";
    ASSERT_TRUE(SaveShellLink(link, lnk));
    auto read = LoadShellLink(lnk);
    ASSERT_TRUE(read) << c.stored;
    EXPECT_EQ(read->showCommand, static_cast<unsigned>(c.stored));
    EXPECT_EQ(read->EffectiveShowCommand(), c.effective) << c.stored;
  }
}

TEST_F(ShellLinkTest, StringsUpToTheFormatsLimitsAreKeptAndLongerOnesRefused) {
  const std::string target = MakeFile("C:\\App\\app.exe", "x");
  std::string description;
  // The limit of 260 counts characters; a check on bytes would refuse this text at 520.
  for (int i = 0; i < 260; ++i) description += Sys("库");  // 260 characters, 520 bytes
  ShellLink link;
  link.target = target;
  link.description = description;
  link.arguments = std::string(5000, 'a');
  const std::string lnk = Desktop() + "\\long.lnk";
  ASSERT_TRUE(SaveShellLink(link, lnk));
  auto info = Info(lnk);
  EXPECT_EQ(info["Description"], GbkToUtf8(description));
  EXPECT_EQ(info["Command line arguments"], link.arguments);

  const std::string refused = Desktop() + "\\refused.lnk";
  // One character more makes 261 and is refused. The description is put back afterwards so that
  // the next refusal can only come from the arguments.
  link.description += "x";
  EXPECT_FALSE(SaveShellLink(link, refused));
  link.description = description;
  // The format stores a string's length in 16 bits, so 65535 is the largest count and 65536 would
  // wrap to 0.
  link.arguments = std::string(65536, 'a');
  EXPECT_FALSE(SaveShellLink(link, refused));
  EXPECT_FALSE(fs::Exists(refused));
  // Only the link's own path is too long from here on; its last part is 244 bytes, and the folder
  // before it takes the whole over 259.
  link.arguments.clear();
  const std::string longName = Desktop() + "\\" + std::string(240, 'n') + ".lnk";  // > 259
  EXPECT_FALSE(SaveShellLink(link, longName));
  EXPECT_FALSE(fs::Exists(longName));
}

TEST_F(ShellLinkTest, TargetMustBeAnAbsoluteDrivePathOfAtMost259Bytes) {
  const std::string lnk = Desktop() + "\\t.lnk";
  // In order: a bare name, a path without a drive, a path relative to the drive's current folder,
  // a network path, and a drive path of 3 + 257 = 260 bytes.
  const std::string refused[] = {"app.exe", "\\App\\app.exe", "C:app.exe",
                                 "\\\\server\\share\\a.exe", "C:\\" + std::string(257, 'a')};
  for (const std::string& target : refused) {
    ShellLink link;
    link.target = target;
    EXPECT_FALSE(SaveShellLink(link, lnk)) << target;
  }
  // Has to come before the accepted save below, which creates this same file.
  EXPECT_FALSE(fs::Exists(lnk));
  ShellLink longest;
  // 3 + 256 = 259 bytes, the longest target allowed. The file does not exist, which is no reason
  // to refuse the link.
  longest.target = "C:\\" + std::string(256, 'a');
  EXPECT_TRUE(SaveShellLink(longest, lnk));
}

TEST_F(ShellLinkTest, ALinkToAMissingTargetHasNoFileDetails) {
  ShellLink link;
  link.target = "D:\\Gone\\gone.exe";  // not even a drive of the machine
  const std::string lnk = Desktop() + "\\gone.lnk";
  ASSERT_TRUE(SaveShellLink(link, lnk));
  auto info = Info(lnk);
  EXPECT_EQ(info["Local path"], link.target);
  auto read = LoadShellLink(lnk);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->fileSize, 0u);
  EXPECT_EQ(read->fileAttributes, 0u);
  EXPECT_EQ(read->creationTime, 0u);
  // No chain of parent steps leads from C: to D:, so the string is left out altogether.
  EXPECT_FALSE(read->relativePath);  // another drive than the link's
  // A description left empty is read back as absent, not as an empty string.
  EXPECT_FALSE(read->description);
}

TEST_F(ShellLinkTest, SavingAgainReplacesTheOldLink) {
  const std::string target = MakeFile("C:\\App\\app.exe", "x");
  const std::string lnk = Desktop() + "\\again.lnk";
  ShellLink link;
  link.target = target;
  link.description = std::string(200, 'd');
  ASSERT_TRUE(SaveShellLink(link, lnk));
  link.description = "short";
  ASSERT_TRUE(SaveShellLink(link, lnk));
  // Both readers are asked, as the new link is 195 characters shorter and nothing of the old
  // description may show through.
  EXPECT_EQ(Info(lnk)["Description"], "short");
  EXPECT_EQ(LoadShellLink(lnk)->description, "short");
}

TEST_F(ShellLinkTest, LoadingAMissingOrForeignFileGivesNothing) {
  EXPECT_FALSE(LoadShellLink(Desktop() + "\\none.lnk"));
  // The file has 28 bytes, fewer than the 76 of a link header, and does not begin with the header
  // size.
  const std::string other = MakeFile("C:\\App\\readme.txt", "not a link at all, just text");
  EXPECT_FALSE(LoadShellLink(other));
}

}  // namespace
}  // namespace lorvane::shell
