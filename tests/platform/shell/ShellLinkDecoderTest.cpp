// The link encoder and decoder on exact bytes: the worked example of the format (a 165-byte
// link to C:\App\app.exe), hand-built variants, and damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/shell/ShellLinkDecoder.h"
#include "platform/shell/ShellLinkEncoder.h"
#include "platform/text/Gbk.h"

namespace lorvane::shell {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the link encoder and decoder against one fixed byte image and variants derived from it.
// Its 0x4C-byte header is followed by LinkInfo (0x3D bytes, up to 0x89), then the description and
// working folder as counted strings, then a four-byte terminal block. Tests copy a part of this
// image or patch single fields by offset, so a change to its layout moves the offsets used
// throughout the tests. The last test encodes a fuller link and decodes it again with single bytes
// overwritten.
const Bytes kExample = {
    0x4C, 0x00, 0x00, 0x00, 0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x46, 0x96, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x3D, 0x00, 0x00, 0x00, 0x1C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x1C, 0x00,
    0x00, 0x00, 0x2D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x11,
    0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x4D, 0x3C, 0x2B, 0x1A, 0x10, 0x00, 0x00, 0x00,
    0x00, 0x43, 0x3A, 0x5C, 0x41, 0x70, 0x70, 0x5C, 0x61, 0x70, 0x70, 0x2E, 0x65, 0x78, 0x65,
    0x00, 0x00, 0x04, 0x00, 0x64, 0x00, 0x65, 0x00, 0x6D, 0x00, 0x6F, 0x00, 0x06, 0x00, 0x43,
    0x00, 0x3A, 0x00, 0x5C, 0x00, 0x41, 0x00, 0x70, 0x00, 0x70, 0x00, 0x00, 0x00, 0x00, 0x00};
// The working folder starts at 0x93 with a 2-byte count, followed by 6 UTF-16 units: 0x93 + 2 + 12
// = 0xA1, four bytes before the end at 0xA5.
constexpr std::size_t kExampleStringsEnd = 0xA1;  // the terminal block follows

// Sets a little-endian field of `size` bytes.
Bytes Patched(Bytes b, std::size_t offset, std::uint32_t value, int size = 4) {
  // The bytes were passed by value, so kExample itself stays unchanged for the next case. at()
  // throws if a field would lie past the end.
  for (int i = 0; i < size; ++i) b.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
  return b;
}

void Append(Bytes& b, std::string_view s) { b.insert(b.end(), s.begin(), s.end()); }
void AppendLe(Bytes& b, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

TEST(ShellLinkDecoderTest, ReadsTheWorkedExample) {
  auto link = DecodeShellLink(kExample);
  ASSERT_TRUE(link);
  // The sum of 0x02 (LinkInfo), 0x04 (description), 0x10 (working folder) and 0x80 (UTF-16
  // strings).
  EXPECT_EQ(link->linkFlags, 0x96u);
  EXPECT_EQ(link->fileAttributes, 0x20u);
  EXPECT_EQ(link->showCommand, 5u);
  EXPECT_EQ(link->EffectiveShowCommand(), 1u);
  ASSERT_TRUE(link->location);
  EXPECT_EQ(link->location->localPath, "C:\\App\\app.exe");
  EXPECT_EQ(link->location->driveType, 3u);
  // Stored lowest byte first, as 4D 3C 2B 1A at 0x70.
  EXPECT_EQ(link->location->driveSerial, 0x1A2B3C4Du);
  EXPECT_EQ(link->location->volumeLabel, "");
  EXPECT_EQ(link->description, "demo");
  EXPECT_EQ(link->workingDir, "C:\\App");
  // Strings whose flag bits are clear (0x08 and 0x20) come back as absent, which is different from
  // present but empty.
  EXPECT_FALSE(link->relativePath);
  EXPECT_FALSE(link->arguments);
}

TEST(ShellLinkEncoderTest, WritesTheWorkedExampleByteForByte) {
  ShellLinkData data;
  data.fileAttributes = 0x20;
  data.showCommand = 5;
  data.location = LinkLocation{3, 0x1A2B3C4D, "", "C:\\App\\app.exe"};
  data.description = "demo";
  data.workingDir = "C:\\App";
  // The test sets no link flags, yet the bytes hold 0x96 at 0x14: the encoder has to arrive at
  // them from the fields that are filled in.
  EXPECT_EQ(EncodeShellLink(data), kExample);
}

TEST(ShellLinkDecoderTest, SkipsAnIdListAndReadsCodePageStrings) {
  // ID list of one 4-byte item, then the example's LinkInfo.
  Bytes withIdList(kExample.begin(), kExample.begin() + 0x4C);
  // The list size leaves out its own two bytes: a 4-byte item plus the 2-byte zero that ends the
  // list gives 6. The item's size of 4 does include its own two bytes.
  AppendLe(withIdList, 6, 2);
  AppendLe(withIdList, 4, 2);
  Append(withIdList, "\x1F\x50");
  AppendLe(withIdList, 0, 2);
  withIdList.insert(withIdList.end(), kExample.begin() + 0x4C, kExample.end());
  // Bit 0x01 announces the ID list; without it the decoder would take the list for the start of
  // LinkInfo.
  withIdList = Patched(withIdList, 0x14, 0x97);
  auto link = DecodeShellLink(withIdList);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->location->localPath, "C:\\App\\app.exe");
  EXPECT_EQ(link->description, "demo");

  // IsUnicode clear: the counts are bytes of the code page.
  Bytes ansi(kExample.begin(), kExample.begin() + 0x89);
  ansi = Patched(ansi, 0x14, 0x16);
  const std::string description = text::Sys("库存");
  // The two characters take two bytes each in GBK, so the count is 4; a UTF-16 string would count
  // 2.
  AppendLe(ansi, static_cast<std::uint32_t>(description.size()), 2);
  Append(ansi, description);
  AppendLe(ansi, 6, 2);
  Append(ansi, "C:\\App");
  AppendLe(ansi, 0, 4);
  link = DecodeShellLink(ansi);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->description, description);
  EXPECT_EQ(link->workingDir, "C:\\App");
}

TEST(ShellLinkDecoderTest, PrefersTheUnicodePathOfLinkInfo) {
  // The question mark stands where the code page path lost its character, so a decoder that read
  // this path instead of the wide one would fail the last check.
  const std::string ansiPath = "C:\\?.exe";
  const std::string widePath("C\0:\0\\\0\x93\x5E.\0e\0x\0e\0\0\0", 18);  // C:\库.exe + NUL
  Bytes b(kExample.begin(), kExample.begin() + 0x4C);
  b = Patched(b, 0x14, 0x02);  // LinkInfo only
  // Offsets count from the start of LinkInfo. The VolumeID takes 0x11 bytes, so the path is at
  // 0x35; its 8 bytes and NUL put the suffix at 0x3E, the wide path at 0x3F and the wide suffix at
  // 0x51, for a total size of 0x53.
  const std::uint32_t volumeAt = 0x24, baseAt = volumeAt + 0x11;
  const std::uint32_t suffixAt = baseAt + static_cast<std::uint32_t>(ansiPath.size()) + 1;
  const std::uint32_t wideAt = suffixAt + 1, wideSuffixAt = wideAt + 18;
  AppendLe(b, wideSuffixAt + 2, 4);
  // A header size of 0x24, where the example has 0x1C, tells the reader that the two offsets of
  // the wide strings are present.
  for (std::uint32_t v : {0x24u, 1u, volumeAt, baseAt, 0u, suffixAt, wideAt, wideSuffixAt})
    AppendLe(b, v, 4);
  for (std::uint32_t v : {0x11u, 3u, 0u, 0x10u}) AppendLe(b, v, 4);
  b.push_back(0);
  Append(b, ansiPath);
  b.push_back(0);
  b.push_back(0);
  Append(b, widePath);
  AppendLe(b, 0, 2);
  AppendLe(b, 0, 4);
  auto link = DecodeShellLink(b);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->location->localPath, text::Sys("C:\\库.exe"));
}

TEST(ShellLinkDecoderTest, RefusesDamagedFields) {
  // Each case damages one field of a link that otherwise decodes, so a refusal can only come from
  // that field. Several values sit right at the limit: LinkInfo is 0x3D bytes long, so offset 0x3D
  // is the first one outside it, and a working folder of 9 units ends at 0x95 + 18 = 0xA7, past
  // the end at 0xA5, while 8 would just fit.
  const struct {
    const char* what;
    std::size_t offset;
    std::uint32_t value;
    int size;
  } cases[] = {
      {"header size", 0x00, 0x4D, 4},
      {"class id", 0x04, 0x02, 1},
      {"LinkInfo beyond the file", 0x4C, 0x1000, 4},
      {"LinkInfo smaller than its header", 0x4C, 0x10, 4},
      {"LinkInfo header beyond LinkInfo", 0x50, 0x40, 4},
      {"VolumeID outside LinkInfo", 0x58, 0x3D, 4},
      {"VolumeID too small", 0x68, 0x10, 4},
      {"VolumeID beyond LinkInfo", 0x68, 0x40, 4},
      {"volume label outside VolumeID", 0x74, 0x40, 4},
      {"local path outside LinkInfo", 0x5C, 0x3D, 4},
      {"suffix outside LinkInfo", 0x64, 0x7FFFFFFF, 4},
      {"description beyond the file", 0x89, 0x1000, 2},
      {"working folder beyond the file", 0x93, 0x09, 2},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(DecodeShellLink(Patched(kExample, c.offset, c.value, c.size))) << c.what;
}

TEST(ShellLinkDecoderTest, EveryPrefixDecodesOnlyOnceItsStringsAreComplete) {
  for (std::size_t n = 0; n <= kExample.size(); ++n) {
    const bool complete = n >= kExampleStringsEnd;  // ExtraData may be missing
    // Only the lengths 0xA1 to 0xA5 decode; cutting anywhere earlier leaves a header, LinkInfo or
    // string incomplete.
    EXPECT_EQ(DecodeShellLink(std::span(kExample.data(), n)).has_value(), complete) << n;
  }
}

TEST(ShellLinkDecoderTest, SurvivesEveryByteOfALinkChanged) {
  ShellLinkData data;
  data.location = LinkLocation{3, 7, text::Sys("卷"), text::Sys("C:\\零售\\主程序.exe")};
  data.description = text::Sys("库存管理");
  data.relativePath = text::Sys("..\\零售\\主程序.exe");
  data.workingDir = text::Sys("C:\\零售");
  data.arguments = "-x";
  data.iconLocation = "C:\\a.ico";
  const Bytes good = EncodeShellLink(data).value();
  ASSERT_TRUE(DecodeShellLink(good));
  for (std::size_t i = 0; i < good.size(); ++i) {
    // The values cover zero, both sides of the sign bit and all bits set, which turns sizes,
    // offsets and flags very small or very large. Either outcome of decoding is accepted, as some
    // changed bytes still make a valid link.
    for (std::uint8_t v : {0x00, 0x7F, 0x80, 0xFF}) {
      Bytes bad = good;
      bad[i] = v;
      (void)DecodeShellLink(bad);  // must neither crash nor read outside the bytes
    }
  }
}

}  // namespace
}  // namespace lorvane::shell
