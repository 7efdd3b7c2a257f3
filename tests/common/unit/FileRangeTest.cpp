/*
 * Checks the range arithmetic of ContainsRange and the two functions that work on part of a file,
 * CopyFileRange and ReadFileRange. The fixture writes a 10000-byte source before each test, and
 * expected results are cut from the same content. Both functions take a length of -1 as "up to the
 * end" and refuse negative offsets and other negative lengths. They differ when the file ends
 * early: the copy reports 0, while the read returns what there is.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/FileRange.h"
#include "platform/fs/Files.h"
#include "tests/support/TestMachine.h"

namespace lorvane {
namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// An empty range at the very end is inside, one byte further is not. The kMax64 rows guard against
// adding offset and length: 1 + kMax64 overflows, and a wrapped negative sum would look as if it
// fitted.
TEST(ContainsRangeTest, Cases) {
  const struct {
    std::int64_t size, offset, length;
    bool inside;
  } cases[] = {
      {10, 0, 10, true},  {10, 10, 0, true},      {10, 3, 4, true},       {0, 0, 0, true},
      {10, 0, 11, false}, {10, 11, 0, false},     {10, 5, 6, false},      {10, -1, 2, false},
      {10, 2, -1, false}, {10, 1, kMax64, false}, {10, kMax64, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ContainsRange(c.size, c.offset, c.length), c.inside)
        << c.size << " " << c.offset << " " << c.length;
  }
}

class FileRangeTest : public ::testing::Test {
 protected:
  void SetUp() override { test::TestMachine::WriteHostFile(machine_.Host(kSource), Content()); }
  static std::string Content() {
    std::string bytes(10000, '\0');
    // The period 251 does not divide the 4096-byte buffer size, so a repeated or skipped buffer
    // changes the bytes: byte 0 is 0, but byte 4096 is 80.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
    return bytes;
  }
  std::string Target() { return test::TestMachine::ReadHostFile(machine_.Host(kTarget)); }

  static constexpr const char* kSource = "C:\\src.bin";
  static constexpr const char* kTarget = "C:\\out.bin";
  test::TestMachine machine_;
};

TEST_F(FileRangeTest, CopiesARangeOrEverythingFromTheOffset) {
  EXPECT_EQ(CopyFileRange(kTarget, kSource, 4090, 5000), 1);  // spans the 4096-byte buffer
  EXPECT_EQ(Target(), Content().substr(4090, 5000));
  EXPECT_EQ(CopyFileRange(kTarget, kSource, 1234, -1), 1);
  EXPECT_EQ(Target(), Content().substr(1234));
  // Length 0 is a successful copy of nothing, and the 8766 bytes left by the copy before must be
  // gone.
  EXPECT_EQ(CopyFileRange(kTarget, kSource, 0, 0), 1);
  EXPECT_EQ(Target(), "");
}

TEST_F(FileRangeTest, ReplacesAReadOnlyDestination) {
  test::TestMachine::WriteHostFile(machine_.Host(kTarget), "old");
  // Asserted because without the attribute really set the copy below would prove nothing.
  ASSERT_TRUE(fs::SetAttributes(kTarget, fs::kAttrReadOnly));
  EXPECT_EQ(CopyFileRange(kTarget, kSource, 0, 3), 1);
  EXPECT_EQ(Target(), Content().substr(0, 3));
}

TEST_F(FileRangeTest, SourceEndingEarlyKeepsWhatWasThereAndReportsIt) {
  // Only 1000 bytes follow offset 9000, so the result is 0 although those bytes are kept in the
  // target.
  EXPECT_EQ(CopyFileRange(kTarget, kSource, 9000, std::numeric_limits<std::int32_t>::max()), 0);
  EXPECT_EQ(Target(), Content().substr(9000));
  // An offset past the end also gives 0, but the target is still replaced, now by an empty file.
  EXPECT_EQ(CopyFileRange(kTarget, kSource, 20000, 5), 0);
  EXPECT_EQ(Target(), "");
}

TEST_F(FileRangeTest, BadRequestsFailWithoutCreatingTheDestination) {
  EXPECT_EQ(CopyFileRange(kTarget, "C:\\missing.bin", 0, -1), 0);
  EXPECT_EQ(CopyFileRange(kTarget, kSource, -1, 5), 0);
  EXPECT_EQ(CopyFileRange(kTarget, kSource, 0, -2), 0);
  // None of the three refused calls may leave a target behind, so the source and the range have to
  // be checked before the destination is created.
  EXPECT_FALSE(fs::Exists(kTarget));
  EXPECT_EQ(CopyFileRange("Q:\\no-such-drive\\out.bin", kSource, 0, 5), 0);
}

// The length is cut to what remains: 2147483647 bytes from offset 9990 give 10. Starting at or
// past the end gives an empty result, not a failure. The row for 50000 expects offset 10000
// because substr throws for a position beyond the string's size.
TEST_F(FileRangeTest, ReadsNoMoreThanTheFileHolds) {
  const struct {
    std::int64_t offset, length;
    std::size_t expectedOffset, expectedSize;
  } cases[] = {
      {100, 50, 100, 50},   {100, -1, 100, 9900},
      {0, -1, 0, 10000},    {9990, std::numeric_limits<std::int32_t>::max(), 9990, 10},
      {10000, 5, 10000, 0}, {50000, 5, 10000, 0},
  };
  for (const auto& c : cases) {
    const auto bytes = ReadFileRange(kSource, c.offset, c.length);
    ASSERT_TRUE(bytes.has_value()) << c.offset;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()),
              Content().substr(c.expectedOffset, c.expectedSize))
        << c.offset << " " << c.length;
  }
  // No value at all is kept for bad arguments and a source that cannot be read, so callers can
  // tell these from an empty range.
  EXPECT_FALSE(ReadFileRange(kSource, -5, 10).has_value());
  EXPECT_FALSE(ReadFileRange(kSource, 0, -7).has_value());
  EXPECT_FALSE(ReadFileRange("C:\\missing.bin", 0, -1).has_value());
}

}  // namespace
}  // namespace lorvane
