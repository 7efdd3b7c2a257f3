/*
 * Checks how ParseFontSpec spreads fourteen values separated by colons over the members of a
 * LogFont. The values go by position, numbers are read leniently, and an empty or absent value
 * leaves its member zero or empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/FontSpec.h"

namespace lorvane {
namespace {

TEST(FontSpecTest, FillsTheMembersInAlphabeticalOrder) {
  const LogFont f = ParseFontSpec("134:2:10:\xCB\xCE\xCC\xE5:-24:1:20:3:34:4:1:1:700:12");
  EXPECT_EQ(f.lfCharSet, 134);
  EXPECT_EQ(f.lfClipPrecision, 2);
  EXPECT_EQ(f.lfEscapement, 10);
  EXPECT_EQ(f.lfFaceName, "\xCB\xCE\xCC\xE5");
  EXPECT_EQ(f.lfHeight, -24);
  EXPECT_EQ(f.lfItalic, 1);
  EXPECT_EQ(f.lfOrientation, 20);
  EXPECT_EQ(f.lfOutPrecision, 3);
  EXPECT_EQ(f.lfPitchAndFamily, 34);
  EXPECT_EQ(f.lfQuality, 4);
  EXPECT_EQ(f.lfStrikeOut, 1);
  EXPECT_EQ(f.lfUnderline, 1);
  EXPECT_EQ(f.lfWeight, 700);
  EXPECT_EQ(f.lfWidth, 12);
}

TEST(FontSpecTest, LenientNumbersLowBytesAndTheLastValueTakesTheRest) {
  const LogFont f = ParseFontSpec(" 300:-1:x:Arial: +16:256:::::::  400 :7:8:9");
  // Byte-sized members keep the low eight bits without clamping: 300 becomes 44 and -1 becomes
  // 255.
  EXPECT_EQ(f.lfCharSet, 300 & 0xFF);
  EXPECT_EQ(f.lfClipPrecision, 0xFF);
  EXPECT_EQ(f.lfEscapement, 0);
  EXPECT_EQ(f.lfFaceName, "Arial");
  EXPECT_EQ(f.lfHeight, 16);
  EXPECT_EQ(f.lfItalic, 0);
  EXPECT_EQ(f.lfWeight, 400);
  EXPECT_EQ(f.lfWidth, 7);  // "7:8:9" reads as 7
}

TEST(FontSpecTest, LongFaceNameIsCutAndShortDescriptionsGiveZeros) {
  const LogFont f = ParseFontSpec("0:0:0:" + std::string(50, 'F') + ":12");
  // 31 bytes is what a Windows face name holds besides its closing zero. The cut must not disturb
  // the values after it, so the height is still 12.
  EXPECT_EQ(f.lfFaceName.Str(), std::string(31, 'F'));
  EXPECT_EQ(f.lfHeight, 12);
  EXPECT_EQ(f.lfWeight, 0);
  EXPECT_EQ(f.lfWidth, 0);
  EXPECT_EQ(ParseFontSpec(""), LogFont{});
  EXPECT_EQ(ParseFontSpec("::::::::::::::::::::"), LogFont{});
}

}  // namespace
}  // namespace lorvane
