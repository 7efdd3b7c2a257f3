// Our LZW against libtiff's, in both directions.
#include <gtest/gtest.h>

#include <vector>

#include "setup/install/LzwDecoder.h"
#include "tests/support/MixedData.h"
#include "tests/support/TiffLzwPeer.h"
#include "tools/mkpackage/lzw/LzwEncoder.h"

namespace lorvane {
namespace {

using test::DataKind;
using test::MakeData;

struct PeerData {
  const char* name;
  DataKind kind;
  std::size_t size;
};

// Sizes of 10000 bytes and more let libtiff add clears of its own when the ratio drops; all
// of them force clears at the full dictionary except for well-compressing runs.
const PeerData kPeerData[] = {
    {"text", DataKind::Text, 400 * 1024},
    {"binary", DataKind::Binary, 400 * 1024},
    {"incompressible", DataKind::Random, 200 * 1024},
    {"long runs", DataKind::Runs, 2 * 1024 * 1024},
    {"mixed", DataKind::Mixed, 3 * 1024 * 1024},
    {"short text", DataKind::Text, 9000},
    {"short random", DataKind::Random, 9000},
    {"one byte", DataKind::Random, 1},
};

TEST(LibtiffPeerTest, OurDecoderReadsLibtiffStrips) {
  for (const PeerData& d : kPeerData) {
    SCOPED_TRACE(d.name);
    const std::vector<std::uint8_t> data = MakeData(d.kind, d.size, 11);
    test::TiffMessages messages;
    const std::vector<std::uint8_t> coded = test::LibtiffLzwEncode(data);
    ASSERT_FALSE(coded.empty()) << messages.Get();
    std::vector<std::uint8_t> decoded;
    EXPECT_EQ(setup::DecodeLzw(coded, decoded), setup::LzwStop::EndCode);
    EXPECT_TRUE(decoded == data);
  }
}

TEST(LibtiffPeerTest, LibtiffReadsOurStreams) {
  for (const PeerData& d : kPeerData) {
    SCOPED_TRACE(d.name);
    const std::vector<std::uint8_t> data = MakeData(d.kind, d.size, 12);
    const std::vector<std::uint8_t> coded = mkpackage::LzwEncode(data);
    test::TiffMessages messages;
    test::TiffMemoryFile file = test::WriteTiffWithRawStrip(coded, data.size());
    std::vector<std::uint8_t> decoded(data.size());
    EXPECT_EQ(test::ReadEncodedStrip(file, decoded), static_cast<tmsize_t>(data.size()));
    EXPECT_TRUE(decoded == data);
    EXPECT_EQ(messages.Get(), "");
  }
}

TEST(LibtiffPeerTest, ShortInputsEncodeToLibtiffsExactBytes) {
  // Below 10000 input bytes libtiff makes no ratio-driven clears, so both encoders follow the
  // same rules: identical streams, including the clears at a full dictionary and the width of
  // the end code.
  for (const PeerData& d : kPeerData) {
    if (d.size >= 10000) continue;
    SCOPED_TRACE(d.name);
    const std::vector<std::uint8_t> data = MakeData(d.kind, d.size, 13);
    EXPECT_TRUE(mkpackage::LzwEncode(data) == test::LibtiffLzwEncode(data));
  }
  std::vector<std::uint8_t> distinct;  // 254 data codes at 9 bits, then a 10-bit end code
  for (int b = 0; b < 254; ++b) distinct.push_back(static_cast<std::uint8_t>(b));
  EXPECT_TRUE(mkpackage::LzwEncode(distinct) == test::LibtiffLzwEncode(distinct));
}

}  // namespace
}  // namespace lorvane
