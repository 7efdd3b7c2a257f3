#include <gtest/gtest.h>

#include "tests/support/TestMachine.h"
#include "vevove/InstallLogReader.h"

namespace lorvane::vevove {
namespace {

using Lines = std::vector<std::string>;
constexpr std::string_view kLog = "C:\\Demo\\setup.log";

class InstallLogReaderTest : public ::testing::Test {
 protected:
  void Write(std::string_view bytes) {
    test::TestMachine::WriteHostFile(machine.Host(kLog), bytes);
  }
  // Every section of the log: header skipped, entries read.
  std::vector<Lines> Sections() {
    std::vector<Lines> sections;
    for (int i = 0; i < 4; ++i) {
      reader.SkipLine();
      sections.push_back(reader.ReadEntries());
    }
    return sections;
  }
  test::TestMachine machine;
  InstallLogReader reader;
};

TEST_F(InstallLogReaderTest, ReadsTheFourSectionsAsSetupWritesThem) {
  Write(
      "[FILELIST]\r\r\nC:\\Demo\\a.exe\r\r\nC:\\Demo\\b c.txt\r\r\n\r\r\n"
      "[TYPELIST]\r\r\ndmo\r\r\n\r\r\n"
      "[RIGHTCLICK]\r\r\n\r\r\n"
      "[SHORTCUTLIST]\r\r\nC:\\x.lnk\r\r\n");
  ASSERT_TRUE(reader.Open(kLog));
  EXPECT_EQ(Sections(), (std::vector<Lines>{
                            {"C:\\Demo\\a.exe", "C:\\Demo\\b c.txt"}, {"dmo"}, {}, {"C:\\x.lnk"}}));
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  reader.Rewind();
  EXPECT_EQ(reader.ReadLine(), "[FILELIST]");
}

// Plain CR LF line ends lose the last character of every entry; headers are not checked.
TEST_F(InstallLogReaderTest, CrLfLinesLoseTheirLastCharacter) {
  Write("[FILELIST]\r\nC:\\Demo\\a.exe\r\n\r\nwhatever\r\nlvd\r\n");
  ASSERT_TRUE(reader.Open(kLog));
  // "\r\n" alone is an empty line, which ends the section.
  EXPECT_EQ(Sections(), (std::vector<Lines>{{"C:\\Demo\\a.ex"}, {"lv"}, {}, {}}));
}

TEST_F(InstallLogReaderTest, EndOfFileEndsEverySection) {
  Write("[FILELIST]\r\r\nC:\\last.txt\r");  // no line end after the last line
  ASSERT_TRUE(reader.Open(kLog));
  EXPECT_EQ(Sections(), (std::vector<Lines>{{"C:\\last.txt"}, {}, {}, {}}));
  Write("");
  ASSERT_TRUE(reader.Open(kLog));
  EXPECT_EQ(Sections(), (std::vector<Lines>{{}, {}, {}, {}}));
}

TEST_F(InstallLogReaderTest, LongLinesAndZeroBytes) {
  const std::string longPath = "C:\\" + std::string(10000, 'x');
  Write("[FILELIST]\r\r\n" + longPath + "\r\r\n" + std::string("C:\\a\0b.txt\r\r\n", 13) + "\n");
  ASSERT_TRUE(reader.Open(kLog));
  reader.SkipLine();
  // A line is cut at a zero byte, as a C string is; the cut line then loses its last byte.
  EXPECT_EQ(reader.ReadEntries(), (Lines{longPath, "C:\\"}));
  EXPECT_FALSE(reader.Open("C:\\Demo\\missing.log"));
}

}  // namespace
}  // namespace lorvane::vevove
