/*
 * Pins down the text format of FieldText in both directions: 0x07 ends a field inside a row, and
 * 0x08 0x0D 0x0A ends the last field of a row. Some tests compare the written bytes, others load
 * bytes and read them field by field, and the last one feeds written text back to a reader. A
 * reader moves forward through its text, so the order of the NextField calls matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/FieldText.h"
#include "common/Keys.h"
#include "common/Scrambler.h"

namespace lorvane {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// The empty default key loads the text unscrambled, so the tests can spell out the control bytes.
FieldText Reading(std::string_view text, std::string_view key = "") {
  FieldText reader;
  reader.LoadBytes(Bytes(text), key);
  return reader;
}

TEST(FieldTextTest, WritesRowsOfFieldsPerRowFields) {
  FieldText rows;
  rows.fieldsPerRow = 18;
  for (int i = 1; i <= 19; ++i) rows.AppendField(std::to_string(i));
  const std::string text = rows.CopyOut();
  EXPECT_NE(text.find("17\x07"
                      "18\x08\x0D\x0A"
                      "19\x07"),
            std::string::npos);
  // The first "18" in the text is field 18 itself, and the byte two places on is its terminator.
  // Finding the first 0x08 there shows that fields 1 to 17 ended with 0x07.
  EXPECT_EQ(text.find('\x08'), text.find("18") + 2);  // only one row end so far

  // With fieldsPerRow left alone each field closes its own row, and an empty field still writes
  // its row end.
  FieldText single;
  single.AppendField("a");
  single.AppendField("");
  EXPECT_EQ(single.CopyOut(), "a\x08\x0D\x0A\x08\x0D\x0A");
}

TEST(FieldTextTest, ReadsFieldsThenEmptyFieldsForEver) {
  FieldText reader = Reading(
      "a\x07"
      "b\x08\x0D\x0A");
  EXPECT_EQ(reader.NextField(), "a");
  EXPECT_EQ(reader.NextField(), "b");
  EXPECT_EQ(reader.NextField(), "");
  EXPECT_EQ(reader.NextField(), "");
}

// Only a terminator completes a field: a tail without one is dropped, not returned as a last
// field.
TEST(FieldTextTest, UnterminatedAndOddEndsGiveEmptyFields) {
  const struct {
    std::string_view text;
    std::vector<std::string_view> fields;
  } cases[] = {
      {"", {"", ""}},
      {"no terminator", {"", ""}},
      {"a\x07tail without end", {"a", "", ""}},
      {"a\x08", {"a", ""}},  // the row end's two skipped bytes lie past the end
      {"a\x08\x0D", {"a", ""}},
      {"\x07\x07x\x07", {"", "", "x", ""}},
      {"a\x08XYb\x07", {"a", "b", ""}},  // the two bytes after 0x08 are not checked
  };
  for (const auto& c : cases) {
    FieldText reader = Reading(c.text);
    for (std::string_view field : c.fields) EXPECT_EQ(reader.NextField(), field) << c.text;
  }
}

TEST(FieldTextTest, OverlongFieldIsCutToTheFieldBuffer) {
  const std::string big(10000, 'x');
  FieldText reader = Reading(big +
                             "\x07"
                             "next\x07");
  EXPECT_EQ(reader.NextField(), std::string(FieldText::kMaxFieldLength, 'x'));
  // The cut field is still consumed up to its 0x07. If reading resumed where the buffer filled up,
  // the next field would be the leftover x's.
  EXPECT_EQ(reader.NextField(), "next");
}

TEST(FieldTextTest, LoadStopsAtZeroAndUnscramblesOnlyWithAKey) {
  // The explicit length carries the zero byte into the string; without it the constructor would
  // stop there and the cut made by the load would go untested.
  EXPECT_EQ(Reading(std::string("a\x07\0b\x07", 5)).Text(), "a\x07");

  std::vector<std::uint8_t> scrambled = Bytes("x\x07y\x08\x0D\x0A");
  ScrambleBuffer(scrambled, kScriptKey);
  FieldText reader;
  reader.LoadBytes(scrambled, kScriptKey);
  EXPECT_EQ(reader.NextField(), "x");
  EXPECT_EQ(reader.NextField(), "y");

  // An empty key takes the bytes as they are, not with the default key.
  std::vector<std::uint8_t> plain = Bytes("p\x07");
  // The same reader is loaded a second time, so this also shows that a load starts again at the
  // front of the new text.
  reader.LoadBytes(plain, "");
  EXPECT_EQ(reader.NextField(), "p");
}

TEST(FieldTextTest, CopyOutOfWrittenFieldsReadsBack) {
  FieldText writer;
  writer.fieldsPerRow = 3;
  for (std::string_view f : {"one", "", "\xB1\xED\x5C", "four"}) writer.AppendField(f);
  FieldText reader = Reading(writer.CopyOut());
  for (std::string_view f : {"one", "", "\xB1\xED\x5C", "four", ""})
    EXPECT_EQ(reader.NextField(), f);
}

}  // namespace
}  // namespace lorvane
