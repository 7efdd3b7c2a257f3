#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "setup/install/BitReader.h"
#include "setup/install/LzwDecoder.h"
#include "tests/setup/lzw/LzwTestStreams.h"

namespace lorvane::setup {
namespace {

using test::AsString;
using test::CodeBits;
using test::CodeSequence;

std::string Decode(const std::vector<std::uint8_t>& coded, LzwStop* stop = nullptr) {
  std::vector<std::uint8_t> out;
  const LzwStop reason = DecodeLzw(coded, out);
  if (stop) *stop = reason;
  return AsString(out);
}

TEST(LzwDecoderTest, DecodesTheWorkedStreams) {
  EXPECT_EQ(Decode({0x80, 0x10, 0x48, 0x50, 0x28, 0x08}), "ABAB");
  EXPECT_EQ(Decode({0x80, 0x10, 0x60, 0x50, 0x10}), "AAA");
  EXPECT_EQ(Decode({0x80, 0x0B, 0x60, 0x50, 0x22, 0x0C, 0x0C, 0x85, 0x01}),
            "-----A---B");  // bytes 45 45 45 45 45 65 45 45 45 66
}

TEST(LzwDecoderTest, WidthGrowsOneCodeEarlyUpToThirteenBits) {
  // 3838 literals take next to 4095 (widths change at 511, 1023 and 2047); the code after that
  // is read with 13 bits.
  CodeSequence seq;
  seq.Literals(3838);
  ASSERT_EQ(seq.next, 4095u);
  seq.Literal('Z');
  LzwStop stop{};
  EXPECT_EQ(Decode(seq.End(), &stop), seq.expected);
  EXPECT_EQ(stop, LzwStop::EndCode);
}

TEST(LzwDecoderTest, StreamWithoutLeadingClearStartsWithAFreshDictionary) {
  EXPECT_EQ(Decode(CodeBits().Put(65, 9).Put(66, 9).Put(258, 9).Put(257, 9).Bytes()), "ABAB");
}

TEST(LzwDecoderTest, CodeAfterClearNamingAnEmptySlotMakesOneByteStrings) {
  // clear, 256 (outputs nothing, becomes prev), 65 (slot 258 = "" + "A"), 258 -> "A".
  EXPECT_EQ(Decode(CodeBits().Put(256, 9).Put(256, 9).Put(65, 9).Put(258, 9).Put(257, 9).Bytes()),
            "AA");
}

// Where two long outputs first differ (npos when they are equal), so that a failure names a
// position rather than printing megabytes.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return std::string::npos;
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ia - a.begin());
}

TEST(LzwDecoderTest, RebuildsStringsWhoseCopiesHaveLeftTheOutputBuffer) {
  // A mixed string of 300 bytes is defined early and output once. A run of 1000 bytes defined
  // next and output again and again then produces more than twice the output the decoder
  // keeps, all without a clear, so no copy of the early string is left when its code, and the
  // code of its 151-byte prefix, come back; the decoder has to build them from the dictionary.
  constexpr std::size_t kKept = LzwDecoder::kHistorySize + LzwDecoder::kOutputBlockSize;
  test::DictionaryCodes codes;
  unsigned longCode = 'q';
  unsigned prefixCode = 0;
  for (unsigned i = 1; i < 300; ++i) {
    longCode = codes.Extend(longCode, static_cast<std::uint8_t>(i * 37 + i / 7));
    if (i == 150) prefixCode = longCode;
  }
  codes.Emit(longCode);
  const std::size_t lastCopyEnd = codes.expected.size();
  codes.Emit('Z');
  while (codes.String(codes.Next() - 1).size() < 1000) codes.Emit(codes.Next());
  const unsigned runCode = codes.Next() - 1;
  while (codes.expected.size() - lastCopyEnd <= 2 * kKept) codes.Emit(runCode);
  codes.Emit(longCode).Emit(prefixCode).Emit(longCode);  // the last one has a fresh copy again
  ASSERT_EQ(codes.String(longCode).size(), 300u);
  ASSERT_EQ(codes.String(prefixCode).size(), 151u);
  ASSERT_LT(codes.Next(), 4094u);  // no clear due yet, so the stream follows the TIFF rules

  LzwStop stop{};
  const std::string decoded = Decode(codes.End(), &stop);
  EXPECT_EQ(stop, LzwStop::EndCode);
  EXPECT_EQ(decoded.size(), codes.expected.size());
  EXPECT_EQ(FirstDifference(decoded, codes.expected), std::string::npos);
}

struct MalformedCase {
  const char* name;
  std::vector<std::uint8_t> coded;
  std::string output;
  LzwStop stop;
};

std::vector<MalformedCase> MalformedCases() {
  std::vector<MalformedCase> cases;
  cases.push_back({"code beyond next", CodeBits().Put(256, 9).Put(65, 9).Put(300, 9).Bytes(), "A",
                   LzwStop::BadCode});
  cases.push_back({"one-ahead code without a previous string",
                   CodeBits().Put(258, 9).Put(257, 9).Bytes(), "", LzwStop::BadCode});
  cases.push_back({"one-ahead code after an empty previous slot",
                   CodeBits().Put(256, 9).Put(258, 9).Put(258, 9).Bytes(), "", LzwStop::BadCode});
  cases.push_back({"no end code", CodeBits().Put(256, 9).Put(65, 9).Put(66, 9).Bytes(), "AB",
                   LzwStop::InputEnded});
  cases.push_back({"cut inside a code", {0x80, 0x10, 0x48, 0x50}, "AB", LzwStop::InputEnded});
  cases.push_back({"nothing at all", {}, "", LzwStop::InputEnded});
  cases.push_back(
      {"clear as the last code", CodeBits().Put(256, 9).Bytes(), "", LzwStop::InputEnded});
  {
    CodeSequence seq;
    seq.Literals(3838).Code(5000);  // a 13-bit code with no slot
    cases.push_back(
        {"code beyond the last slot", seq.bits.Bytes(), seq.expected, LzwStop::BadCode});
  }
  {
    CodeSequence seq;
    seq.Literals(3839);  // next is 4096 now: one more string has no slot
    const std::string decoded = seq.expected;
    seq.Code('!');
    cases.push_back(
        {"dictionary beyond slot 4095", seq.End(), decoded + "!", LzwStop::DictionaryFull});
  }
  return cases;
}

TEST(LzwDecoderTest, MalformedDataStopsTheDecoder) {
  for (const MalformedCase& c : MalformedCases()) {
    SCOPED_TRACE(c.name);
    LzwStop stop{};
    EXPECT_EQ(Decode(c.coded, &stop), c.output);
    EXPECT_EQ(stop, c.stop);
  }
}

// Runs a decode whose source hands out at most `piece` bytes per call.
struct PieceDecode {
  explicit PieceDecode(std::vector<std::uint8_t> coded,
                       std::size_t maxPiece = LzwDecoder::kChunkSize)
      : input(std::move(coded)), piece(maxPiece), inputLength(input.size()) {}

  std::vector<std::uint8_t> input;
  std::size_t piece;
  std::uint64_t inputLength;
  std::size_t position = 0;
  std::vector<std::uint8_t> output;
  std::vector<std::uint64_t> hooks;
  std::size_t largestChunk = 0;

  bool Run(std::uint64_t hookStep = 0) {
    LzwDecoder decoder;
    return decoder.Decode(
        inputLength,
        [&](std::span<std::uint8_t> chunk) {
          largestChunk = std::max(largestChunk, chunk.size());
          const std::size_t n = std::min({chunk.size(), piece, input.size() - position});
          std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(position), n, chunk.begin());
          position += n;
          return n;
        },
        [&](std::span<const std::uint8_t> bytes) {
          output.insert(output.end(), bytes.begin(), bytes.end());
          return true;
        },
        [&](std::uint64_t count) { hooks.push_back(count); }, hookStep);
  }
};

TEST(LzwDecoderTest, ReadsInChunksAndReportsWhetherAllInputWasConsumed) {
  CodeSequence seq;
  seq.Literals(3000);
  const std::vector<std::uint8_t> coded = seq.End();

  PieceDecode whole(coded);
  EXPECT_TRUE(whole.Run());
  EXPECT_EQ(AsString(whole.output), seq.expected);
  EXPECT_EQ(whole.largestChunk, LzwDecoder::kChunkSize);

  PieceDecode trickle(coded, 1);  // short reads change nothing
  EXPECT_TRUE(trickle.Run());
  EXPECT_EQ(trickle.output, whole.output);

  PieceDecode shortSource(coded);  // the source ends before the stated length
  shortSource.inputLength = coded.size() + 10;
  EXPECT_FALSE(shortSource.Run());
  EXPECT_EQ(shortSource.output, whole.output);

  PieceDecode trailing(coded);  // input far beyond the end code is never read
  trailing.input.resize(coded.size() + 4096, 0xAA);
  trailing.inputLength = trailing.input.size();
  EXPECT_FALSE(trailing.Run());
  EXPECT_EQ(trailing.output, whole.output);
}

TEST(LzwDecoderTest, HookIsCalledAtEveryMultipleOfItsStep) {
  CodeSequence seq;
  seq.Literals(105);
  PieceDecode run(seq.End());
  run.Run(10);
  EXPECT_EQ(run.hooks, (std::vector<std::uint64_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST(LzwDecoderTest, RefusedWriteStopsDecoding) {
  CodeSequence seq;  // more than one output block
  const std::size_t rounds = (LzwDecoder::kHistorySize + LzwDecoder::kOutputBlockSize) / 3000 + 2;
  for (std::size_t i = 0; i < rounds; ++i) seq.Literals(3000).Clear();
  PieceDecode run(seq.End());
  int writes = 0;
  std::size_t position = 0;
  LzwDecoder decoder;
  decoder.Decode(
      run.input.size(),
      [&](std::span<std::uint8_t> chunk) {
        const std::size_t n = std::min(chunk.size(), run.input.size() - position);
        std::copy_n(run.input.begin() + static_cast<std::ptrdiff_t>(position), n, chunk.begin());
        position += n;
        return n;
      },
      [&](std::span<const std::uint8_t>) { return ++writes, false; });
  EXPECT_EQ(decoder.StopReason(), LzwStop::WriteFailed);
  EXPECT_EQ(writes, 1);
  EXPECT_LT(position, run.input.size());
}

TEST(BitReaderTest, ReadsMostSignificantBitFirstAcrossAppends) {
  BitReader bits(16 * 8);
  ASSERT_TRUE(bits.Append(std::vector<std::uint8_t>{0xA5, 0xF0}));
  EXPECT_EQ(bits.ReadBit(), 1);
  EXPECT_EQ(bits.ReadBit(), 0);
  EXPECT_EQ(bits.ReadCode(9), 0b100101111);  // straddles the byte boundary
  EXPECT_EQ(bits.BytesLeft(), 1u);           // 5 bits left round up to a byte
  // Appending compacts the buffer and keeps the bit position inside the first byte.
  ASSERT_TRUE(bits.Append(std::vector<std::uint8_t>{0x0F, 0xFF}));
  EXPECT_EQ(bits.ReadCode(13), 0b1000000001111);
  EXPECT_EQ(bits.ReadCode(8), 0xFF);
  EXPECT_EQ(bits.ReadBit(), -1);
  EXPECT_EQ(bits.ReadCode(1), -1);
}

TEST(BitReaderTest, RefusesMoreThanItsCapacityAndShortCodes) {
  BitReader bits(4 * 8);
  EXPECT_FALSE(bits.Append(std::vector<std::uint8_t>(5, 0xFF)));
  ASSERT_TRUE(bits.Append(std::vector<std::uint8_t>(4, 0xFF)));
  EXPECT_EQ(bits.ReadCode(16), 0xFFFF);
  EXPECT_EQ(bits.ReadCode(16), 0xFFFF);
  EXPECT_TRUE(bits.Append(std::vector<std::uint8_t>(4, 0x00)));  // all consumed: room again
  EXPECT_EQ(bits.ReadCode(17), -1);                              // wider than supported
  EXPECT_EQ(bits.BitsLeft(), 32u);
}

}  // namespace
}  // namespace lorvane::setup
