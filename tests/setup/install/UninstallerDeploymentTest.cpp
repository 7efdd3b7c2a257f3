/*
 * Checks WriteUninstaller by building an uninstaller on a simulated machine and reading it back.
 * The file it expects is the image resource, then the side picture and icon copied from the
 * package, then the scrambled script block, then a trailer giving the block's length and position.
 * The fixture fills the settings in SetUp, Write() passes them on, and Written() and ReadBlock()
 * return the raw bytes and the decoded fields. Tests therefore change settings or files before
 * they call Write().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/FieldText.h"
#include "common/FileRange.h"
#include "common/PathFolders.h"
#include "common/ScriptBlock.h"
#include "platform/fs/Files.h"
#include "platform/res/Resources.h"
#include "platform/text/Gbk.h"
#include "setup/install/UninstallerDeployment.h"
#include "tests/setup/support/OkQuestioner.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using text::Sys;

// What the test binary carries as resource "EXE" 138.
std::string ImageBytes() {
  // Expected offsets and sizes are computed from these bytes, so the tests keep working when the
  // embedded image changes size.
  const auto image = res::LoadResourceBytes(kUninstallerResourceId, kUninstallerResourceType);
  return std::string(image.begin(), image.end());
}

class WriteUninstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an image size
    // of 0, where the offsets would prove nothing.
    ASSERT_FALSE(ImageBytes().empty()) << "the test binary carries no uninstaller image";
    CreatePathFolders(kInstall);
    settings.productName = Sys("演示系统");
    // These four become fields 5 to 8 of the block. The empty last one still takes up a field, so
    // the fields after it keep their places.
    settings.uninstallerTexts = {"HKEY_CURRENT_USER|Software\\Demo\\Cache",
                                 "HKEY_LOCAL_MACHINE|\\Software\\Demo\\",
                                 "HKEY_CURRENT_USER|Software\\Run|Demo", ""};
    settings.registryKeyName = "Vendor\\Demo";
    // The flag ends up in field 10, and texts 5, 6, 7 and 17 in fields 11 to 14.
    settings.interfaceTexts[kLanguageFlag] = "TRUE";
    settings.interfaceTexts[5] = Sys("完成");
    settings.interfaceTexts[6] = Sys("卸载");
    settings.interfaceTexts[7] = Sys("全部删除");
    settings.interfaceTexts[17] = Sys("请按[卸载]开始");
  }

  // A package holding a side picture and an icon at known places.
  void WritePackage() {
    // The picture is 25 bytes at 300 and the icon 8 bytes at 325. The filler before and the tail
    // after them make a wrong offset or length show up in the copied bytes.
    const std::string package = std::string(300, 'M') + kPicture + kIcon + "tail";
    test::TestMachine::WriteHostFile(machine.Host(kPackage), package);
    settings.sidePictureOffset = 300;
    settings.sidePictureLength = static_cast<std::int32_t>(kPicture.size());
    settings.iconOffset = static_cast<std::int32_t>(300 + kPicture.size());
    settings.iconLength = static_cast<std::int32_t>(kIcon.size());
  }

  bool Write() {
    // Built anew on each call, so a test can change the settings between two writes.
    InstallContext context{
        settings, kPackage, {"C:\\WINDOWS", "C:\\WINDOWS\\system32", kInstall}, questions};
    return WriteUninstaller(context);
  }

  std::string Written() { return test::TestMachine::ReadHostFile(machine.Host(kVevove)); }

  // The block's 18 fields as the uninstaller reads them back.
  std::vector<std::string> ReadBlock(ScriptBlockLocation& where) {
    FieldText text;
    auto located = ExtractScriptBlock(kVevove, text);
    EXPECT_TRUE(located);
    // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used in one that returns
    // a value. The empty list makes the callers' check for 18 fields stop the test.
    if (!located) return {};
    where = *located;
    // The loop below yields 18 strings whatever the text holds, so this count is what catches a
    // missing or an extra field: 18 fields have 17 separators, and the last one is closed by the
    // row end.
    EXPECT_EQ(std::count(text.Text().begin(), text.Text().end(), FieldText::kFieldEnd), 17);
    EXPECT_TRUE(text.Text().ends_with(FieldText::kRowEnd));
    std::vector<std::string> fields;
    for (int i = 0; i < 18; ++i) fields.emplace_back(text.NextField());
    return fields;
  }

  const std::string kInstall = "C:\\Program Files\\Demo\\";
  // Built from kInstall, which must stay declared above it because members are initialised in
  // declaration order.
  const std::string kVevove = kInstall + "vevove.exe";
  const std::string kPackage = "C:\\setup.exe";
  const std::string kPicture = "GIF89a-side-picture-bytes";
  // The length is given because the bytes start with a zero; without it the string would end there
  // and be empty.
  const std::string kIcon = std::string("\0\0\1\0icon", 8);
  test::TestMachine machine;
  test::OkQuestioner questions;
  SetupSettings settings;
};

TEST_F(WriteUninstallerTest, WithoutPicturesTheBlockFollowsTheImage) {
  ASSERT_TRUE(Write());
  const std::string image = ImageBytes();
  const std::string size = std::to_string(image.size());
  ScriptBlockLocation where;
  const auto fields = ReadBlock(where);
  ASSERT_EQ(fields.size(), 18u);
  // Fields 1 and 2 are the picture's length and offset, 3 and 4 the icon's. A part that is left
  // out has length 0, but its offset still names the place it would have had, here the end of the
  // image.
  const std::vector<std::string> expected = {Sys("演示系统"),
                                             "0",
                                             size,
                                             "0",
                                             size,
                                             "HKEY_CURRENT_USER|Software\\Demo\\Cache",
                                             "HKEY_LOCAL_MACHINE|\\Software\\Demo\\",
                                             "HKEY_CURRENT_USER|Software\\Run|Demo",
                                             "",
                                             "Vendor\\Demo",
                                             "TRUE",
                                             Sys("完成"),
                                             Sys("卸载"),
                                             Sys("全部删除"),
                                             Sys("请按[卸载]开始"),
                                             "NULL",
                                             "NULL",
                                             "NULL"};
  EXPECT_EQ(fields, expected);

  EXPECT_EQ(where.seek, static_cast<std::int64_t>(image.size()));
  const std::string file = Written();
  EXPECT_EQ(file.substr(0, image.size()), image);
  // LEN counts the scrambled block only; the trailer ends the file.
  const std::string trailer = "&LEN:" + std::to_string(where.length) + ",SEEK:" + size + ".";
  // For example, an image of 1000 bytes and a block of 400 give the 19-character trailer
  // "&LEN:400,SEEK:1000." and a file of 1419 bytes.
  EXPECT_EQ(file.size(), image.size() + static_cast<std::size_t>(where.length) + trailer.size());
  EXPECT_TRUE(file.ends_with(trailer));
}

TEST_F(WriteUninstallerTest, PicturesLieBetweenImageAndBlock) {
  WritePackage();
  ASSERT_TRUE(Write());
  const std::size_t image = ImageBytes().size();
  ScriptBlockLocation where;
  const auto fields = ReadBlock(where);
  ASSERT_EQ(fields.size(), 18u);
  EXPECT_EQ(fields[1], std::to_string(kPicture.size()));
  EXPECT_EQ(fields[2], std::to_string(image));
  EXPECT_EQ(fields[3], std::to_string(kIcon.size()));
  EXPECT_EQ(fields[4], std::to_string(image + kPicture.size()));
  // The block moves back by both parts, 25 + 8 bytes here, and the position in the trailer has to
  // move with it.
  EXPECT_EQ(where.seek, static_cast<std::int64_t>(image + kPicture.size() + kIcon.size()));
  const std::string file = Written();
  EXPECT_EQ(file.substr(image, kPicture.size()), kPicture);
  EXPECT_EQ(file.substr(image + kPicture.size(), kIcon.size()), kIcon);
}

// A package that cannot give the picture in full: the picture is left out, the rest goes on.
TEST_F(WriteUninstallerTest, UnreadablePictureIsLeftOut) {
  WritePackage();
  // The package is only 337 bytes long. The icon's range is still good, so it must be copied and
  // take the place right behind the image.
  settings.sidePictureOffset = 1 << 20;  // past the package's end
  ASSERT_TRUE(Write());
  const std::size_t image = ImageBytes().size();
  ScriptBlockLocation where;
  auto fields = ReadBlock(where);
  ASSERT_EQ(fields.size(), 18u);
  EXPECT_EQ(fields[1], "0");
  EXPECT_EQ(fields[2], std::to_string(image));
  EXPECT_EQ(fields[3], std::to_string(kIcon.size()));
  EXPECT_EQ(fields[4], std::to_string(image));
  EXPECT_EQ(Written().substr(image, kIcon.size()), kIcon);

  // A picture range that runs past the end, and a package that is not there.
  settings.sidePictureOffset = 300;
  // The start is valid now, but only 37 bytes follow it. The length must become 0 rather than 37:
  // a picture is not copied in part.
  settings.sidePictureLength = 1 << 20;
  ASSERT_TRUE(Write());
  fields = ReadBlock(where);
  ASSERT_EQ(fields.size(), 18u);
  EXPECT_EQ(fields[1], "0");
  // Without the package the icon is lost too, yet the write still succeeds and the block directly
  // follows the image.
  std::filesystem::remove(machine.Host(kPackage));
  ASSERT_TRUE(Write());
  fields = ReadBlock(where);
  ASSERT_EQ(fields.size(), 18u);
  EXPECT_EQ(fields[3], "0");
  EXPECT_EQ(where.seek, static_cast<std::int64_t>(image));
}

TEST_F(WriteUninstallerTest, ReadOnlyOldUninstallerIsReplaced) {
  // A large old file, so that if the new one is shorter, any old bytes left behind its trailer
  // break the size check at the end.
  test::TestMachine::WriteHostFile(machine.Host(kVevove), std::string(1 << 20, 'o'));
  ASSERT_TRUE(fs::SetAttributes(kVevove, fs::kAttrReadOnly | fs::kAttrHidden));
  ASSERT_TRUE(Write());
  EXPECT_EQ(fs::GetAttributes(kVevove) & (fs::kAttrReadOnly | fs::kAttrHidden), 0u);
  ScriptBlockLocation where;
  ASSERT_EQ(ReadBlock(where).size(), 18u);
  EXPECT_EQ(Written().substr(0, ImageBytes().size()), ImageBytes());
  const std::string trailer =
      "&LEN:" + std::to_string(where.length) + ",SEEK:" + std::to_string(where.seek) + ".";
  EXPECT_EQ(Written().size(), where.seek + where.length + trailer.size());
}

TEST_F(WriteUninstallerTest, LanguageFlagOtherThanTrueGivesFalse) {
  // The comparison is case-sensitive: lower-case "true" does not count as TRUE.
  settings.interfaceTexts[kLanguageFlag] = "true";
  ASSERT_TRUE(Write());
  ScriptBlockLocation where;
  const auto fields = ReadBlock(where);
  ASSERT_EQ(fields.size(), 18u);
  EXPECT_EQ(fields[10], "FALSE");
}

TEST_F(WriteUninstallerTest, MissingInstallFolderFails) {
  // SetUp creates only kInstall, so the folder named in this context does not exist and the file
  // cannot be created there.
  settings.productName = "x";
  InstallContext context{
      settings, kPackage, {"C:\\WINDOWS", "C:\\WINDOWS\\system32", "C:\\Nowhere\\"}, questions};
  EXPECT_FALSE(WriteUninstaller(context));
}

}  // namespace
}  // namespace lorvane::setup
