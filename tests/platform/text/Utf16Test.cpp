#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf16.h"

namespace lorvane::text {
namespace {

using std::string_literals::operator""s;

TEST(Utf16Test, GbkBecomesUtf16LeWithReplacementForBadBytes) {
  struct Case {
    std::string gbk, utf16;
  } cases[] = {
      {"A\xD6\xD0", "A\0\x2D\x4E"s},  // 'A' and 中
      {"a\xFF"
       "b",
       "a\0\xFD\xFF"
       "b\0"s},                   // a byte that starts no character
      {"x\xD6", "x\0\xFD\xFF"s},  // lead byte at the end
      {"\x80", "\xAC\x20"s},      // the euro sign of code page 936
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GbkToUtf16Le(c.gbk), c.utf16) << c.gbk;
}

TEST(Utf16Test, Utf16LeBecomesGbkWithOneQuestionMarkPerBadCharacter) {
  struct Case {
    std::string utf16, gbk;
  } cases[] = {
      {"A\0\x2D\x4E"s, "A\xD6\xD0"},
      {"A\0B"s, "A"},  // odd last byte dropped
      {"\x00\xD8"
       "A\0"s,
       "?A"},                  // lone high surrogate
      {"\x00\xDC"s, "?"},      // lone low surrogate
      {"A\0\x00\xD8"s, "A?"},  // high surrogate at the end
      {"\x3D\xD8\x00\xDE"
       "A\0"s,
       "?A"},  // U+1F600: one character, one '?'
      {"\x00\xAC"
       "B\0"s,
       "?B"},  // U+AC00 has no GBK form
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16LeToGbk(c.utf16), c.gbk) << c.gbk;
}

}  // namespace
}  // namespace lorvane::text
