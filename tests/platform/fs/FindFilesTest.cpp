/*
 * Checks FindFiles, which takes a folder path ending in a name pattern and returns the matching
 * entries with their GBK names and status. The fixture fills one folder, and each pattern in the
 * table is compared with the exact list expected, order included. A pattern that matches nothing
 * or names no usable folder gives an empty list.
 */
#include <gtest/gtest.h>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

namespace lorvane::fs {
namespace {

using test::TestMachine;
using Names = std::vector<std::string>;

class FindFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto dir = tm_.Host("C:\\dir");
    for (const char* name : {"b.TXT", "a.txt", "abc", "abc.dll", "readme", "誠.txt"})
      TestMachine::WriteHostFile(dir / name, "12345");
    // create_directory makes one level only, so the folder must already exist from the writes
    // above.
    std::filesystem::create_directory(dir / "Sub");
    TestMachine::WriteHostFile(dir / "emoji\xF0\x9F\x98\x80", "");  // no GBK form: not listed
  }
  static std::vector<std::string> NamesFound(std::string_view pattern) {
    std::vector<std::string> names;
    for (const auto& found : FindFiles(pattern)) names.push_back(text::GbkToUtf8(found.name));
    return names;
  }
  TestMachine tm_;
};

TEST_F(FindFilesTest, PatternsMatchAsOnWindows) {
  // By the old DOS rules *.* also takes names without a dot, abc.* takes plain abc, and *. takes
  // only names without an extension. The files were written in another order, so the sorting,
  // which ignores case, comes from FindFiles.
  struct Case {
    const char* pattern;
    Names names;
  } cases[] = {
      {"C:\\dir\\*.*", {".", "..", "a.txt", "abc", "abc.dll", "b.TXT", "readme", "Sub", "誠.txt"}},
      {"C:\\dir\\*", {".", "..", "a.txt", "abc", "abc.dll", "b.TXT", "readme", "Sub", "誠.txt"}},
      {"c:\\DIR\\*.txt", {"a.txt", "b.TXT", "誠.txt"}},
      {"C:\\dir\\?.txt", {"a.txt", "b.TXT", "誠.txt"}},  // ? is one character, 誠 two bytes
      {"C:\\dir\\abc.*", {"abc", "abc.dll"}},
      {"C:\\dir\\*.", {".", "..", "abc", "readme", "Sub"}},
      {"C:\\dir\\A*C", {"abc"}},
      {"C:\\dir\\sub", {"Sub"}},
      {"C:/dir/a.txt", {"a.txt"}},
      {"C:\\dir\\*.exe", {}},
      {"C:\\dir\\", {}},
      {"C:\\nodir\\*.*", {}},
      {"C:\\dir\\a.txt\\*.*", {}},
      {"dir\\*.*", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(NamesFound(c.pattern), c.names) << c.pattern;
}

TEST_F(FindFilesTest, EntriesCarryTheirStatus) {
  const auto found = FindFiles("C:\\dir\\*.*");
  ASSERT_GE(found.size(), 3u);
  EXPECT_TRUE(found[0].status.isFolder);  // "."
  for (const auto& entry : found) {
    if (entry.name == "Sub") {
      EXPECT_EQ(entry.status.attributes, kAttrDirectory);
    } else if (entry.name == "a.txt") {
      EXPECT_EQ(entry.status.size, 5u);
    }
  }
  // The GBK name is reported, trail byte 0x5C included, and opens again.
  const auto chinese = FindFiles(text::Utf8ToGbk("C:\\dir\\誠*"));
  ASSERT_EQ(chinese.size(), 1u);
  // 0x5C is also the ASCII backslash, so code that split the path byte by byte would cut this name
  // in two.
  EXPECT_EQ(chinese[0].name, "\xD5\x5C.txt");
  EXPECT_TRUE(Exists("C:\\dir\\" + chinese[0].name));
}

TEST_F(FindFilesTest, DriveRootHasNoDotEntries) {
  const auto names = NamesFound("C:\\*.*");
  EXPECT_EQ(std::count(names.begin(), names.end(), "."), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "WINDOWS"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "dir"), 1);
}

}  // namespace
}  // namespace lorvane::fs
