/*
 * Pins the encoder to exact byte streams, then feeds its output to setup's decoder and expects the
 * input back with an EndCode stop. Most tests go through LzwEncode on a whole buffer. The last two
 * drive an LzwEncoder with their own sink, because split input and a failing sink can be set up
 * only there.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "setup/install/LzwDecoder.h"
#include "tests/support/MixedData.h"
#include "tools/mkpackage/lzw/LzwEncoder.h"

namespace lorvane::mkpackage {
namespace {

using test::DataKind;
using test::MakeData;

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Codes are packed from the high bit down, 9 bits each here, and zero bits fill the last byte.
// ABAB gives 256 (clear), 65, 66, 258 (the AB just seen) and 257 (end): 45 bits, so 6 bytes.
TEST(LzwEncoderTest, WritesTheWorkedStreams) {
  EXPECT_EQ(LzwEncode(Bytes("ABAB")),
            (std::vector<std::uint8_t>{0x80, 0x10, 0x48, 0x50, 0x28, 0x08}));
  // AAA becomes 65, then 258 for AA, a code the decoder meets before its own table holds it.
  EXPECT_EQ(LzwEncode(Bytes("AAA")), (std::vector<std::uint8_t>{0x80, 0x10, 0x60, 0x50, 0x10}));
  EXPECT_EQ(LzwEncode(Bytes("-----A---B")),  // bytes 45 45 45 45 45 65 45 45 45 66
            (std::vector<std::uint8_t>{0x80, 0x0B, 0x60, 0x50, 0x22, 0x0C, 0x0C, 0x85, 0x01}));
  // Empty input: clear and end code only.
  EXPECT_EQ(LzwEncode({}), (std::vector<std::uint8_t>{0x80, 0x40, 0x40}));
}

TEST(LzwEncoderTest, RoundTripsEveryKindOfData) {
  for (DataKind kind :
       {DataKind::Text, DataKind::Binary, DataKind::Runs, DataKind::Random, DataKind::Mixed}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const std::vector<std::uint8_t> data = MakeData(kind, 600 * 1024, 7);
    std::vector<std::uint8_t> decoded;
    EXPECT_EQ(setup::DecodeLzw(LzwEncode(data), decoded), setup::LzwStop::EndCode);
    EXPECT_TRUE(decoded == data);
  }
}

TEST(LzwEncoderTest, RoundTripsAroundEveryWidthChangeAndClear) {
  // Distinct pairs make one string per code, so lengths near these counts end the data right at
  // a width change (after 254, 766, 1790 codes) or at the clear (after 3836 codes).
  const std::vector<std::uint8_t> random = MakeData(DataKind::Random, 12000, 3);
  // 766 is 254 plus 512 codes, 1790 adds another 1024, and 7672 is twice 3836.
  for (std::size_t size : {1u, 2u, 253u, 254u, 255u, 256u, 765u, 766u, 767u, 1789u, 1790u, 1791u,
                           3835u, 3836u, 3837u, 3838u, 7672u, 7673u, 12000u}) {
    SCOPED_TRACE(size);
    const std::span<const std::uint8_t> data(random.data(), size);
    std::vector<std::uint8_t> decoded;
    EXPECT_EQ(setup::DecodeLzw(LzwEncode(data), decoded), setup::LzwStop::EndCode);
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), data.begin(), data.end()));
  }
}

TEST(LzwEncoderTest, OutputDoesNotDependOnHowInputIsSplit) {
  const std::vector<std::uint8_t> data = MakeData(DataKind::Mixed, 300 * 1024, 5);
  std::vector<std::uint8_t> pieces;
  LzwEncoder encoder([&](std::span<const std::uint8_t> bytes) {
    pieces.insert(pieces.end(), bytes.begin(), bytes.end());
    return true;
  });
  // The steps run 1, 4, 13, 40, 121, 364, 93 and so on; the + 1 keeps a step from being zero,
  // which would loop forever.
  for (std::size_t at = 0, step = 1; at < data.size(); at += step, step = step * 3 % 1000 + 1)
    ASSERT_TRUE(encoder.Write(std::span(data).subspan(at, std::min(step, data.size() - at))));
  ASSERT_TRUE(encoder.Finish());
  EXPECT_TRUE(pieces == LzwEncode(data));
  EXPECT_EQ(encoder.BytesIn(), data.size());
  EXPECT_EQ(encoder.BytesOut(), pieces.size());
  EXPECT_FALSE(encoder.Finish());
}

TEST(LzwEncoderTest, FailingSinkIsReportedAndNotCalledAgain) {
  int calls = 0;
  LzwEncoder encoder([&](std::span<const std::uint8_t>) { return ++calls, false; });
  // The data must be long enough for the first Write to reach the sink, or that call could not
  // report the failure.
  const std::vector<std::uint8_t> data = MakeData(DataKind::Random, 200 * 1024, 1);
  EXPECT_FALSE(encoder.Write(data));
  EXPECT_FALSE(encoder.Write(data));
  EXPECT_FALSE(encoder.Finish());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace lorvane::mkpackage
