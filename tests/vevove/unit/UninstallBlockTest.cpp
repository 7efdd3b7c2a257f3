/*
 * Checks that ReadUninstallBlock finds and decodes the block of settings at the end of the
 * uninstaller program. The tests write a fake program onto a TestMachine: filler bytes, a
 * scrambled block, and a plain trailer "&LEN:<size>,SEEK:<offset>." that gives the block's size
 * and its position in the file. One test takes the block text from the setup code, so writer and
 * reader are held to the same format. The others use the built-in default, a short handmade block,
 * and files whose trailer is absent or unusable.
 */
#include <gtest/gtest.h>

#include <span>

#include "common/Keys.h"
#include "common/Scrambler.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "setup/install/UninstallerBlock.h"
#include "tests/support/TestMachine.h"
#include "vevove/UninstallBlock.h"

namespace lorvane::vevove {
namespace {

using text::Sys;

constexpr std::string_view kProgram = "C:\\Program Files\\Demo\\vevove.exe";

class UninstallBlockTest : public ::testing::Test {
 protected:
  void WriteProgram(std::string_view bytes) {
    test::TestMachine::WriteHostFile(machine.Host(kProgram), bytes);
  }
  // Takes the text by value and scrambles that copy in place, so the result is as long as the text
  // and block.size() is the right number for LEN.
  static std::string Scrambled(std::string text) {
    ScrambleBuffer(std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()),
                   kScriptKey);
    return text;
  }
  bool TempFileLeft() { return fs::Exists(fs::TempFolder() + "vexa.tmp"); }
  test::TestMachine machine;
};

// The block that setup appends reads back field for field.
TEST_F(UninstallBlockTest, ReadsTheBlockSetupWrites) {
  setup::SetupSettings settings;
  settings.productName = Sys("演示系统");
  // The first two entries are read back as registryKeys, the last two as registryValues.
  settings.uninstallerTexts = {"HKEY_CURRENT_USER|Software\\Demo\\Cache",
                               "HKEY_LOCAL_MACHINE|Software\\Demo",
                               "HKEY_CURRENT_USER|Software\\Run|Demo", ""};
  settings.registryKeyName = "Vendor\\Demo";
  settings.interfaceTexts[setup::kLanguageFlag] = "TRUE";
  settings.interfaceTexts[5] = Sys("完成");
  settings.interfaceTexts[6] = Sys("卸载");
  settings.interfaceTexts[7] = Sys("全部删除");
  settings.interfaceTexts[17] = Sys("请按[卸载]开始");
  const std::string image(1000, 'M');
  // The four numbers are picture length and offset, then icon length and offset. They fit the file
  // built below: 1000 bytes of image, 300 of picture up to 1300, 200 of icon up to 1500, where the
  // block starts.
  const std::string block =
      Scrambled(setup::UninstallerBlockText(settings, {300, 1000, 200, 1300}));
  WriteProgram(image + std::string(500, 'p') + block + "&LEN:" + std::to_string(block.size()) +
               ",SEEK:1500.");

  const auto read = ReadUninstallBlock(kProgram);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->productName, Sys("演示系统"));
  EXPECT_EQ(read->pictureLength, 300);
  EXPECT_EQ(read->pictureOffset, 1000);
  EXPECT_EQ(read->iconLength, 200);
  EXPECT_EQ(read->iconOffset, 1300);
  EXPECT_EQ(read->registryKeys[0], "HKEY_CURRENT_USER|Software\\Demo\\Cache");
  EXPECT_EQ(read->registryKeys[1], "HKEY_LOCAL_MACHINE|Software\\Demo");
  EXPECT_EQ(read->registryValues[0], "HKEY_CURRENT_USER|Software\\Run|Demo");
  EXPECT_EQ(read->registryValues[1], "");
  EXPECT_EQ(read->productKeyName, "Vendor\\Demo");
  EXPECT_TRUE(read->Chinese());
  EXPECT_EQ(read->finishText, Sys("完成"));
  EXPECT_EQ(read->removeText, Sys("卸载"));
  EXPECT_EQ(read->removeRestText, Sys("全部删除"));
  EXPECT_EQ(read->hintText, Sys("请按[卸载]开始"));
  EXPECT_FALSE(TempFileLeft());
}

// The program as built carries a block of its own; only the last trailer counts, so a block
// appended after it takes its place.
TEST_F(UninstallBlockTest, DefaultBlockAndTheBlockAppendedAfterIt) {
  const std::string image(2048, 'M');
  WriteProgram(image + DefaultBlockTail(2048));
  auto read = ReadUninstallBlock(kProgram);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->productName, "vevove");
  EXPECT_EQ(read->pictureLength, 0);
  EXPECT_EQ(read->pictureOffset, 2048);
  EXPECT_EQ(read->iconOffset, 2048);
  EXPECT_FALSE(read->Chinese());
  EXPECT_TRUE(read->registryKeys[0].empty() && read->productKeyName.empty());
  EXPECT_FALSE(read->removeText.empty());

  const std::string built = image + DefaultBlockTail(2048);
  // 0x07 ends each field. "12abc" has a literal of its own because a hex escape takes in every hex
  // digit that follows it, so "\x0712abc" would be read as one escape.
  const std::string block = Scrambled(std::string("Other\x07") + "12abc\x07" + "x\x07" + "-5\x07");
  WriteProgram(built + block + "&LEN:" + std::to_string(block.size()) +
               ",SEEK:" + std::to_string(built.size()) + ".");
  read = ReadUninstallBlock(kProgram);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->productName, "Other");
  EXPECT_EQ(read->pictureLength, 12);  // leading digits
  EXPECT_EQ(read->pictureOffset, 0);   // no digits
  EXPECT_EQ(read->iconLength, -5);
  EXPECT_EQ(read->hintText, "");  // fields missing at the end read empty
}

TEST_F(UninstallBlockTest, DamagedProgramFilesGiveNoBlock) {
  EXPECT_FALSE(ReadUninstallBlock(kProgram));  // no file
  WriteProgram(std::string(500, 'M'));
  EXPECT_FALSE(ReadUninstallBlock(kProgram));  // no trailer
  // The file is 500 + 17 = 517 bytes long, while the block would end at 490 + 40 = 530.
  WriteProgram(std::string(500, 'M') + "&LEN:40,SEEK:490.");
  EXPECT_FALSE(ReadUninstallBlock(kProgram));  // block beyond the end
  WriteProgram("&LEN:0,SEEK:0.");
  EXPECT_FALSE(ReadUninstallBlock(kProgram));  // "&" is the first byte read
  EXPECT_EQ(BlockFailureMessage(), Sys("初始化数据失败!\r\nInit data failure!"));
}

}  // namespace
}  // namespace lorvane::vevove
