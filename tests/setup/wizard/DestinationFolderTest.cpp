/*
 * These tests cover how the wizard's destination folder is chosen and checked. A keyword from the
 * settings picks a base folder and a leaf name is added to it; a folder the user browses to gets
 * the same leaf unless it already ends in it. Before a folder is accepted, its parent is worked
 * out and tested, giving either no refusal or a reason that has a message in two languages. The
 * drives and folders belong to a simulated machine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "setup/pages/DestinationFolder.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using test::TestMachine;
using text::Sys;

class DestinationFolderTest : public ::testing::Test {
 protected:
  // The product name serves as the leaf as long as the settings give no folder name of their own.
  DestinationFolderTest() { settings_.productName = "Demo"; }

  // The keyword is stored as GBK, so the UTF-8 literal is converted first.
  void Keyword(std::string_view utf8) { settings_.pages[2].slots[6] = Sys(utf8); }

  // A drive of the machine on a host folder of its own.
  void AddDrive(char letter, fs::DriveType type) {
    const std::filesystem::path folder = machine_.Root() / std::string(1, letter);
    // The host folder is made before the drive is mapped onto it.
    std::filesystem::create_directories(folder);
    machine_.Get().SetDrive(letter, folder, type);
  }

  TestMachine machine_;
  SetupSettings settings_;
};

// Each result ends in a backslash, ready for the leaf.
TEST_F(DestinationFolderTest, KeywordsNameTheirBaseFolders) {
  const std::string personal = machine_.Get().SpecialFolder("personal");
  EXPECT_EQ(BaseFolderFromKeyword(Sys("WINDOWS目录")), "C:\\WINDOWS\\");
  EXPECT_EQ(BaseFolderFromKeyword(Sys("系统目录")), "C:\\WINDOWS\\system32\\");
  EXPECT_EQ(BaseFolderFromKeyword(Sys("我的文档")), personal + "\\");
  EXPECT_EQ(BaseFolderFromKeyword(Sys("首驱动器")), "C:\\");
  // Anything else, the exact words in another case included, is Program Files.
  for (std::string_view other : {"Program Files", "", "windows目录", "D:\\Apps"}) {
    EXPECT_EQ(BaseFolderFromKeyword(Sys(other)), "C:\\Program Files\\") << other;
  }
}

TEST_F(DestinationFolderTest, DefaultFolderIsBaseThenLeaf) {
  Keyword("首驱动器");
  EXPECT_EQ(DefaultInstallFolder(settings_), "C:\\Demo\\");
  // A name in this slot takes the place of the product name as the leaf.
  settings_.pages[2].slots[5] = Sys("进销存");
  Keyword("anything");
  EXPECT_EQ(DefaultInstallFolder(settings_), Sys("C:\\Program Files\\进销存\\"));
}

TEST(DestinationFolderRulesTest, BrowsedFolderGetsTheLeafOnce) {
  const std::string leaf = "Leaf\\";
  EXPECT_EQ(WithLeaf("D:\\Tools", leaf), "D:\\Tools\\Leaf\\");
  EXPECT_EQ(WithLeaf("D:\\Tools\\Leaf", leaf), "D:\\Tools\\Leaf\\");
  EXPECT_EQ(WithLeaf("D:\\Tools\\LEAF\\", leaf), "D:\\Tools\\LEAF\\");
  EXPECT_EQ(WithLeaf("E:\\", leaf), "E:\\Leaf\\");
  EXPECT_EQ(WithLeaf("E:", leaf), "E:\\Leaf\\");
  // A GBK name whose last byte is 0x5C still gets its own backslash.
  const std::string gbk = Sys("D:\\誠");
  EXPECT_EQ(WithLeaf(gbk, leaf), gbk + "\\Leaf\\");
}

TEST(DestinationFolderRulesTest, ParentIsTheFolderWithoutItsLastLevel) {
  EXPECT_EQ(ParentOfFolder("D:\\Tools\\App\\"), "D:\\Tools");
  EXPECT_EQ(ParentOfFolder("D:\\App\\"), "D:");
  EXPECT_EQ(ParentOfFolder("D:\\"), "");
  EXPECT_EQ(ParentOfFolder("App\\"), "");
  EXPECT_EQ(ParentOfFolder(""), "");
  EXPECT_EQ(ParentOfFolder(Sys("D:\\誠\\App\\")), Sys("D:\\誠"));
  // A search by single bytes would stop at the 0x5C inside 誠 and leave half a character behind
  // D:\.
  EXPECT_EQ(ParentOfFolder(Sys("D:\\誠\\")), "D:");
}

// An empty optional means that the folder is accepted. A removable drive is refused with the same
// reason as a floppy, while a CD-ROM drive passes this check.
TEST_F(DestinationFolderTest, ParentFolderRefusals) {
  AddDrive('E', fs::DriveType::Removable);
  AddDrive('N', fs::DriveType::Remote);
  AddDrive('R', fs::DriveType::CdRom);
  // The only parent folder made here; the c:\tools case finds it in spite of its different case.
  ASSERT_TRUE(fs::CreateFolder("C:\\Tools"));
  struct Case {
    std::string_view folder;
    std::optional<FolderRefusal> refusal;
  };
  const Case cases[] = {
      {"D:\\", FolderRefusal::InvalidDrive},  // a drive root has no parent
      {"App\\", FolderRefusal::InvalidDrive},
      {"A:\\Setup\\", FolderRefusal::Floppy},  // no drive A: on this machine
      {"b:\\Setup\\", FolderRefusal::Floppy},
      {"Q:\\Setup\\", FolderRefusal::InvalidDrive},
      {"E:\\Setup\\", FolderRefusal::Floppy},
      {"N:\\Setup\\", FolderRefusal::Network},
      {"R:\\Setup\\", std::nullopt},
      {"C:\\App\\", std::nullopt},
      {"C:\\Tools\\App\\", std::nullopt},
      {"c:\\tools\\App\\", std::nullopt},
      {"C:\\Missing\\App\\", FolderRefusal::InvalidFolder},
      {"N:\\Missing\\App\\", FolderRefusal::InvalidFolder},  // only a drive itself is tested
  };
  for (const Case& c : cases) {
    // Both steps run together, as for D:\, whose empty parent is then refused as an invalid drive.
    EXPECT_EQ(RefuseParentFolder(ParentOfFolder(c.folder)), c.refusal) << c.folder;
  }
  EXPECT_EQ(RefuseParentFolder("C:\\Tools\\"), std::nullopt);
  EXPECT_EQ(RefuseParentFolder("N:\\"), FolderRefusal::Network);
}

// The flag selects Chinese when true and English when false; the texts are compared exactly.
TEST(DestinationFolderRulesTest, RefusalMessagesInBothLanguages) {
  EXPECT_EQ(RefusalMessage(FolderRefusal::InvalidDrive, true), Sys("无效的驱动器!"));
  EXPECT_EQ(RefusalMessage(FolderRefusal::InvalidDrive, false), "Invalid driver!");
  EXPECT_EQ(RefusalMessage(FolderRefusal::Floppy, true), Sys("软盘驱动器!"));
  EXPECT_EQ(RefusalMessage(FolderRefusal::Floppy, false), "Floppy driver!");
  EXPECT_EQ(RefusalMessage(FolderRefusal::Network, true), Sys("网络驱动器!"));
  EXPECT_EQ(RefusalMessage(FolderRefusal::Network, false), "Netword driver!");
  EXPECT_EQ(RefusalMessage(FolderRefusal::InvalidFolder, true), Sys("无效的文件夹!"));
  EXPECT_EQ(RefusalMessage(FolderRefusal::InvalidFolder, false), "Invalid folder!");
}

}  // namespace
}  // namespace lorvane::setup
