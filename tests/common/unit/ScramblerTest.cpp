/*
 * Holds ScrambleBuffer to a slow reference, LiteralScramble, and checks that UnscrambleBuffer
 * undoes it, over a 512-byte pattern and keys of several lengths. The other tests fix the key
 * rules and show that neither a byte's position nor its neighbours affect its result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/Keys.h"
#include "common/Scrambler.h"

namespace lorvane {
namespace {

// The scrambler as written out: 8 XORs per byte starting at key index i mod 8, then negate.
std::vector<std::uint8_t> LiteralScramble(std::vector<std::uint8_t> bytes, std::string key) {
  // The default must be chosen before the resize, which would turn an empty key into eight blanks.
  if (key.empty()) key = std::string(kDefaultKey);
  key.resize(8, ' ');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::size_t k = i % 8;
    // Eight steps from any start use each key byte once, so a byte is in effect XORed with the XOR
    // of the whole key. For "ab" the six blanks cancel out and leave 0x03: 0x41 becomes 0x42, and
    // negated 0xBE.
    for (int n = 0; n < 8; ++n) {
      bytes[i] ^= static_cast<std::uint8_t>(key[k]);
      k = (k + 1) % 8;
    }
    // For 0 the difference is 256, which the cast brings back to 0.
    bytes[i] = static_cast<std::uint8_t>(256 - bytes[i]);
  }
  return bytes;
}

// As 7 is odd, any 256 bytes in a row hold all byte values, so 512 bytes hold each one twice.
std::vector<std::uint8_t> AllBytes() {
  std::vector<std::uint8_t> bytes(512);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

// Works on its own copy, so the caller's plain bytes stay available for comparison.
std::vector<std::uint8_t> Scrambled(std::vector<std::uint8_t> bytes, std::string_view key) {
  ScrambleBuffer(bytes, key);
  return bytes;
}

TEST(ScramblerTest, MatchesTheLiteralAlgorithmAndRoundTrips) {
  for (const std::string key :
       {"abcdefgh", "ab", "", "a longer key than eight", "\xB1\xED\xC3\xFB"}) {
    const auto plain = AllBytes();
    const auto scrambled = Scrambled(plain, key);
    EXPECT_EQ(scrambled, LiteralScramble(plain, key)) << key;
    EXPECT_NE(scrambled, plain) << key;
    auto restored = scrambled;
    UnscrambleBuffer(restored, key);
    EXPECT_EQ(restored, plain) << key;
  }
}

TEST(ScramblerTest, ShortKeysArePaddedWithBlanksAndEmptyMeansTheDefaultKey) {
  const auto plain = AllBytes();
  EXPECT_EQ(Scrambled(plain, "ab"), Scrambled(plain, "ab      "));
  EXPECT_EQ(Scrambled(plain, ""), Scrambled(plain, kDefaultKey));
  EXPECT_EQ(Scrambled(plain, "abcdefghXYZ"), Scrambled(plain, "abcdefgh"));
  // The eighth key byte still counts, whereas the ninth and later ones above do not.
  EXPECT_NE(Scrambled(plain, "abcdefgh"), Scrambled(plain, "abcdefgi"));
}

TEST(ScramblerTest, EachByteDependsOnlyOnItselfAndTheKey) {
  const std::vector<std::uint8_t> row = {0x41, 0x07, 0x00, 0xFF, 0x41};
  const auto scrambled = Scrambled(row, kScriptKey);
  EXPECT_EQ(scrambled[0], scrambled[4]);
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Alone, the byte sits at key index 0, yet it must come out as it did at index i.
    EXPECT_EQ(Scrambled({row[i]}, kScriptKey)[0], scrambled[i]);
  }
}

TEST(ScramblerTest, EmptyBufferIsFine) {
  std::vector<std::uint8_t> none;
  ScrambleBuffer(none, kScriptKey);
  UnscrambleBuffer(none, "");
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace lorvane
