#include <gtest/gtest.h>
#include <iconv.h>

#include <thread>
#include <vector>

#include "platform/text/Gbk.h"

namespace lorvane::text {
namespace {

TEST(GbkTest, RoundTripsChineseText) {
  const std::string utf8 = "初始化数据失败!";
  auto gbk = TryUtf8ToGbk(utf8);
  ASSERT_TRUE(gbk);
  EXPECT_EQ(*gbk, "\xB3\xF5\xCA\xBC\xBB\xAF\xCA\xFD\xBE\xDD\xCA\xA7\xB0\xDC!");
  EXPECT_EQ(GbkToUtf8(*gbk), utf8);
}

TEST(GbkTest, InvalidBytesBecomeReplacementCharacters) {
  struct Case {
    std::string gbk, utf8;
  } cases[] = {
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"\x81\x7F", "\xEF\xBF\xBD\x7F"},
      {"x\xB3", "x\xEF\xBF\xBD"},  // lead byte at the end
      {std::string("\xB3\x00", 2), std::string("\xEF\xBF\xBD\x00", 4)},
      {"\x80", "\xE2\x82\xAC"},  // the euro sign of code page 936
  };
  for (const auto& c : cases) EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.gbk;
}

TEST(GbkTest, TextWithoutGbkFormIsRefusedOrReplaced) {
  EXPECT_FALSE(TryUtf8ToGbk("emoji \xF0\x9F\x98\x80"));
  EXPECT_FALSE(TryUtf8ToGbk("bad \xC3"));
  EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80"
                      "b"),
            "a?b");
  EXPECT_EQ(Sys("安装完成"), *TryUtf8ToGbk("安装完成"));
}

// ASCII is passed through without a converter: it must be what the converter itself gives.
TEST(GbkTest, AsciiIsWhatTheConverterGives) {
  std::string ascii;
  for (char c = 1; c < 0x7F; ++c) ascii += c;
  ascii += '\x7F';
  for (const auto& [to, from] : {std::pair{"UTF-8", "CP936"}, std::pair{"CP936", "UTF-8"}}) {
    iconv_t cd = iconv_open(to, from);
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out(ascii.size(), '\0');
    char* in = ascii.data();
    char* at = out.data();
    std::size_t inLeft = ascii.size(), outLeft = out.size();
    EXPECT_EQ(iconv(cd, &in, &inLeft, &at, &outLeft), 0u);
    EXPECT_EQ(outLeft, 0u);
    EXPECT_EQ(out, ascii) << from;
    iconv_close(cd);
  }
  EXPECT_EQ(GbkToUtf8(ascii), ascii);
  EXPECT_EQ(TryUtf8ToGbk(ascii), ascii);
  EXPECT_EQ(Utf8ToGbk(ascii), ascii);
}

// Converters are kept between calls: a text cut off inside a character must not leave
// anything behind for the next text.
TEST(GbkTest, EachTextIsConvertedOnItsOwn) {
  EXPECT_EQ(GbkToUtf8("x\xB3"), "x\xEF\xBF\xBD");
  EXPECT_EQ(GbkToUtf8("\xF5"), "\xEF\xBF\xBD");  // B3 F5 would be 初
  EXPECT_FALSE(TryUtf8ToGbk("x\xC3"));
  EXPECT_FALSE(TryUtf8ToGbk("\xA9"));  // C3 A9 would be é
  EXPECT_EQ(Utf8ToGbk("x\xC3"), "x?");
  EXPECT_EQ(Utf8ToGbk("\xA9"), "?");
  EXPECT_EQ(TryUtf8ToGbk("\xC3\xA9"), "\xA8\xA6");
}

TEST(GbkTest, ThreadsConvertAtTheSameTime) {
  const std::string gbk = "\xB3\xF5\xCA\xBC\xBB\xAF";  // 初始化
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int& count : wrong) {
    threads.emplace_back([&gbk, &count] {
      for (int i = 0; i < 2000; ++i) {
        if (GbkToUtf8(gbk) != "初始化" || TryUtf8ToGbk("初始化") != gbk) ++count;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(GbkTest, ScanningSkipsTrailBytes) {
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

TEST(GbkTest, CaseFoldingTouchesOnlyAscii) {
  EXPECT_TRUE(EqualsNoCase("C:\\Windows\\System32", "c:\\WINDOWS\\system32"));
  EXPECT_FALSE(EqualsNoCase("\xB0\x61", "\xB0\x41"));  // 癮 is not 癆
  EXPECT_FALSE(EqualsNoCase("ab", "abc"));
  EXPECT_TRUE(EqualsNoCase("\xB0\x61x", "\xB0\x61X"));
}

TEST(GbkTest, FoldCaseLowersWhatEqualsNoCaseFolds) {
  EXPECT_EQ(FoldCase("C:\\Program Files"), "c:\\program files");
  EXPECT_EQ(FoldCase("\xB0\x41\x41\x62"), "\xB0\x41\x61\x62");  // 癆Ab: the trail byte stays
  EXPECT_EQ(FoldCase("A\xB0"), "a\xB0");                        // a lead byte that ends the text
}

}  // namespace
}  // namespace lorvane::text
