/*
 * Checks how a scrambled script block is found in a package and read out of it. The package is a
 * stub, the block, and a trailer that gives the block's length and offset. ParseTrailer reads the
 * two numbers, LocateScriptBlock applies it to the end of the file, and ExtractScriptBlock goes on
 * to load the unscrambled block into a FieldText, leaving no temporary file. A trailer with
 * impossible numbers is still located; only the extraction refuses it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/FieldText.h"
#include "common/Keys.h"
#include "common/Scrambler.h"
#include "common/ScriptBlock.h"
#include "platform/fs/Files.h"
#include "tests/support/TestMachine.h"

namespace lorvane {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The parser goes by punctuation alone: after the last "&" it needs a ":", then a ",", then
// another ":", and it reads a lenient, clamped number after each colon.
TEST(ParseTrailerTest, Cases) {
  const struct {
    std::string_view tail;
    std::optional<std::pair<std::int32_t, std::int32_t>> values;
  } cases[] = {
      {"xx&LEN:12,SEEK:300.", std::pair{12, 300}},
      {"&&x&LEN:1,SEEK:2.", std::pair{1, 2}},     // the last "&" counts
      {"x&LEN:,SEEK:.", std::pair{0, 0}},         // no digits: 0
      {"x&A:7,B:9", std::pair{7, 9}},             // the words are not checked; "." optional
      {"x&LEN: -5,SEEK:-6.", std::pair{-5, -6}},  // signs are read, rejected later
      {"x&LEN:99999999999,SEEK:4294967296.", std::pair{kMax, kMax}},
      {"x&LEN:3,SEEK:4.junk", std::pair{3, 4}},
      {"&LEN:12,SEEK:300.", std::nullopt},  // "&" is the first byte read
      {"no trailer here", std::nullopt},
      {"", std::nullopt},
      {"x&LEN12,SEEK:3.", std::nullopt},   // first ":" after the ","
      {"x&LEN:12 SEEK:3.", std::nullopt},  // no ","
      {"x&LEN:12,SEEK3.", std::nullopt},   // no ":" after the ","
  };
  for (const auto& c : cases) {
    const auto values = ParseTrailer(c.tail);
    // Has to be an ASSERT: if only the parser gave a value, the lines below would read an empty
    // optional.
    ASSERT_EQ(values.has_value(), c.values.has_value()) << c.tail;
    if (values) {
      EXPECT_EQ(values->length, c.values->first) << c.tail;
      EXPECT_EQ(values->seek, c.values->second) << c.tail;
    }
  }
}

// What the writers put at the end of a file is what the reader finds there.
TEST(ScriptTrailerTest, ReadsBackAsWritten) {
  EXPECT_EQ(ScriptTrailer(12, 300), "&LEN:12,SEEK:300.");
  // The "x" is needed because an "&" in first place is not accepted. The values are the two ends
  // of the valid range, 0 and 2147483647.
  const auto values = ParseTrailer("x" + ScriptTrailer(0, kMax));
  ASSERT_TRUE(values);
  EXPECT_EQ(values->length, 0);
  EXPECT_EQ(values->seek, kMax);
}

std::string Scrambled(std::string text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  ScrambleBuffer(bytes, kScriptKey);
  return std::string(bytes.begin(), bytes.end());
}

class ScriptBlockTest : public ::testing::Test {
 protected:
  // stub, block, trailer "&LEN:<len>,SEEK:<seek>." (the true place unless given).
  void WritePackage(const std::string& stub, const std::string& block,
                    std::optional<std::string> trailer = std::nullopt) {
    // The block starts right after the stub, so the stub's size is its offset: a stub of 300 bytes
    // and a block of 16 give "&LEN:16,SEEK:300.".
    const std::string tail = trailer.value_or("&LEN:" + std::to_string(block.size()) +
                                              ",SEEK:" + std::to_string(stub.size()) + ".");
    test::TestMachine::WriteHostFile(machine_.Host(kPackage), stub + block + tail);
  }
  static constexpr const char* kPackage = "C:\\setup.exe";
  test::TestMachine machine_;
};

TEST_F(ScriptBlockTest, ExtractsTheBlockAndRemovesTheTemporaryFile) {
  // The "&" inside a field must come back as ordinary text and not be taken for the start of a
  // trailer.
  const std::string block = Scrambled(
      "first\x07"
      "&second\x08\x0D\x0A");
  WritePackage(std::string(300, 'S'), block);
  const auto location = LocateScriptBlock(kPackage);
  ASSERT_TRUE(location);
  EXPECT_EQ(location->seek, 300);
  EXPECT_EQ(location->length, static_cast<std::int32_t>(block.size()));

  FieldText text;
  ASSERT_TRUE(ExtractScriptBlock(kPackage, text));
  EXPECT_EQ(text.NextField(), "first");
  EXPECT_EQ(text.NextField(), "&second");
  EXPECT_EQ(TempFilePath(), fs::Machine::Current().TempFolder() + "vexa.tmp");
  EXPECT_FALSE(fs::Exists(TempFilePath()));
}

TEST_F(ScriptBlockTest, AmpersandsInTheScrambledBlockDoNotHideTheTrailer) {
  // Scrambled bytes equal to "&" right before the trailer.
  std::vector<std::uint8_t> amp(40, '&');
  // Unscrambling forty "&" gives the plain text that scrambles back to forty "&". With the
  // scrambled 0x07 and the 17-byte trailer they all lie within the part of the file that is
  // searched, so a search for the first "&" would stop in the block.
  UnscrambleBuffer(amp, kScriptKey);
  const std::string text = std::string(amp.begin(), amp.end()) + "\x07";
  WritePackage(std::string(200, 'S'), Scrambled(text));
  FieldText loaded;
  ASSERT_TRUE(ExtractScriptBlock(kPackage, loaded));
  // Loading stops at a zero byte, so the expected text is cut there too; if it holds none, find
  // gives npos and substr keeps it whole.
  EXPECT_EQ(loaded.Text(), text.substr(0, text.find('\0')));
}

TEST_F(ScriptBlockTest, ShortFilesAreSearchedWhole) {
  WritePackage("", "ab", "x&LEN:2,SEEK:0.");  // 17 bytes in all
  FieldText text;
  const auto location = ExtractScriptBlock(kPackage, text);
  ASSERT_TRUE(location);
  EXPECT_EQ(location->fileSize, 17);
  EXPECT_TRUE(LocateScriptBlock(kPackage));
  // Here the trailer is the whole file, so its "&" is the first byte read and does not count.
  WritePackage("", "", "&LEN:0,SEEK:0.");
  EXPECT_FALSE(LocateScriptBlock(kPackage));
  WritePackage("", "", "");
  EXPECT_FALSE(LocateScriptBlock(kPackage));
}

TEST_F(ScriptBlockTest, TrailerMustLieInTheLast127Bytes) {
  const std::string stub(400, 'S');
  // The numbers take 16 bytes and 110 blanks fill up to 126. One stub byte then comes before the
  // "&" in the 127 bytes read; one more blank pushes that byte out.
  const std::string trailer = "&LEN:0,SEEK:400." + std::string(126 - 16, ' ');  // 126 bytes
  WritePackage(stub, "", trailer);
  EXPECT_TRUE(LocateScriptBlock(kPackage));
  WritePackage(stub, "", trailer + " ");  // 127 bytes: "&" is the first byte read
  EXPECT_FALSE(LocateScriptBlock(kPackage));
}

// The trailer parses in all these rows, so the location is always found and the range check alone
// decides. In the row with 2147483647 twice the sum is 4294967294, which in 32 bits would wrap to
// -2 and seem to fit.
TEST_F(ScriptBlockTest, BlockOutsideTheFileIsRefused) {
  const std::string stub(300, 'S');
  const std::string block = Scrambled("a\x07");
  const struct {
    std::string trailer;
    bool inside;
  } cases[] = {
      {"&LEN:2,SEEK:300.", true},
      {"&LEN:,SEEK:.", true},          // empty block at 0
      {"&LEN:2,SEEK:310.", true},      // inside, though not where the builder puts it
      {"&LEN:5000,SEEK:300.", false},  // truncated package
      {"&LEN:2,SEEK:-1.", false},
      {"&LEN:-2,SEEK:300.", false},
      {"&LEN:2147483647,SEEK:2147483647.", false},
      {"&LEN:99999999999,SEEK:0.", false},
      {"&LEN:0,SEEK:999999.", false},
  };
  for (const auto& c : cases) {
    // The file is 300 stub bytes, 2 block bytes, the "x" and the trailer. With "&LEN:2,SEEK:310."
    // that makes 319 bytes, so a range ending at 312 is inside although it lies in the trailer.
    WritePackage(stub, block, "x" + c.trailer);
    const auto location = LocateScriptBlock(kPackage);
    ASSERT_TRUE(location) << c.trailer;
    EXPECT_EQ(location->InsideFile(), c.inside) << c.trailer;
    FieldText text;
    EXPECT_EQ(ExtractScriptBlock(kPackage, text).has_value(), c.inside) << c.trailer;
    // A refused block must leave no temporary file either.
    EXPECT_FALSE(fs::Exists(TempFilePath())) << c.trailer;
  }
}

TEST_F(ScriptBlockTest, MissingPackageOrTempFolderFails) {
  FieldText text;
  EXPECT_FALSE(LocateScriptBlock("C:\\absent.exe"));
  EXPECT_FALSE(ExtractScriptBlock("C:\\absent.exe", text));
  // A good package is put in place first, so that the missing folder is the only reason left for
  // the failure.
  WritePackage(std::string(300, 'S'), Scrambled("a\x07"));
  const std::string temp = fs::Machine::Current().TempFolder();
  // TempFolder ends with a backslash, which is taken off to name the folder itself.
  ASSERT_TRUE(fs::RemoveFolder(temp.substr(0, temp.size() - 1)));
  EXPECT_FALSE(ExtractScriptBlock(kPackage, text));
}

}  // namespace
}  // namespace lorvane
