#include <gtest/gtest.h>

#include "platform/text/Gbk.h"

namespace lorvane::text {
namespace {

TEST(Gbk, RoundTripsChineseText) {
  const std::string utf8 = "初始化数据失败!";
  auto gbk = TryUtf8ToGbk(utf8);
  ASSERT_TRUE(gbk);
  EXPECT_EQ(*gbk, "\xB3\xF5\xCA\xBC\xBB\xAF\xCA\xFD\xBE\xDD\xCA\xA7\xB0\xDC!");
  EXPECT_EQ(GbkToUtf8(*gbk), utf8);
}

TEST(Gbk, InvalidBytesBecomeReplacementCharacters) {
  struct Case {
    std::string gbk, utf8;
  } cases[] = {
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\x81\x7F", "\xEF\xBF\xBD\x7F"},
      {"x\xB3", "x\xEF\xBF\xBD"},  // lead byte at the end
      {std::string("\xB3\x00", 2), std::string("\xEF\xBF\xBD\x00", 4)},
      {"\x80", "\xE2\x82\xAC"},  // the euro sign of code page 936
  };
  for (const auto& c : cases) EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.gbk;
}

TEST(Gbk, TextWithoutGbkFormIsRefusedOrReplaced) {
  EXPECT_FALSE(TryUtf8ToGbk("emoji \xF0\x9F\x98\x80"));
  EXPECT_FALSE(TryUtf8ToGbk("bad \xC3"));
  EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80" "b"), "a?b");
  EXPECT_EQ(Sys("安装完成"), *TryUtf8ToGbk("安装完成"));
}

TEST(Gbk, ScanningSkipsTrailBytes) {
  const std::string path = "C:\\\xD5\x5C\\a.txt";  // C:\誠\a.txt
  EXPECT_EQ(FindFirst(path, '\\'), 2u);
  EXPECT_EQ(FindFirst(path, '\\', 3), 5u);
  EXPECT_EQ(FindLast(path, '\\'), 5u);
  EXPECT_EQ(FindLast(path, '.'), 7u);
  EXPECT_EQ(FindLast("abc", '\\'), std::string::npos);
  EXPECT_FALSE(EndsWithChar("C:\\\xDF\x5C", '\\'));  // C:\運
  EXPECT_TRUE(EndsWithChar("C:\\\xDF\x5C\\", '\\'));
  EXPECT_TRUE(EndsWithChar("C:\\", '\\'));
  EXPECT_FALSE(EndsWithChar("", '\\'));
}

TEST(Gbk, CaseFoldingTouchesOnlyAscii) {
  EXPECT_TRUE(EqualsNoCase("C:\\Windows\\System32", "c:\\WINDOWS\\system32"));
  EXPECT_FALSE(EqualsNoCase("\xB0\x61", "\xB0\x41"));  // 癮 is not 癆
  EXPECT_FALSE(EqualsNoCase("ab", "abc"));
  EXPECT_TRUE(EqualsNoCase("\xB0\x61x", "\xB0\x61X"));
}

}  // namespace
}  // namespace lorvane::text
