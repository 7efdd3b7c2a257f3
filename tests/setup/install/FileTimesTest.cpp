#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/fs/Files.h"
#include "setup/install/FileTimes.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using test::TestMachine;

// UTC instants of local Berlin times, as FILETIMEs.
constexpr fs::FileTime kSummerNoon2005 = 127646856000000000;  // 2005-07-01 12:00 CEST = 10:00 UTC
constexpr fs::FileTime kWinterNoon2005 = 127502604000000000;  // 2005-01-15 12:00 CET = 11:00 UTC
constexpr fs::FileTime kSummerMidnight =
    127647288000000000;  // 2005-07-02 00:00 CEST = 07-01 22:00 UTC
constexpr fs::FileTime kOldCreation = 116444736000000000;  // 1970-01-01 00:00 UTC

class FileTimesTest : public ::testing::Test {
 protected:
  FileTimesTest() {
    // A zone with daylight saving: each date must get its own offset.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    TestMachine::WriteHostFile(machine_.Host("C:\\f.txt"), "data");
    fs::SetFileTimes(kPath, kOldCreation, kOldCreation);
  }
  ~FileTimesTest() override {
    unsetenv("TZ");
    tzset();
  }
  static fs::FileStatus Status() { return fs::GetStatus(kPath).value_or(fs::FileStatus{}); }

  static constexpr std::string_view kPath = "C:\\f.txt";
  TestMachine machine_;
};

TEST_F(FileTimesTest, PiecesGiveBothTimesAndTheAttributes) {
  const struct {
    std::string text;
    fs::FileTime creation;
    fs::FileTime lastWrite;
    std::uint32_t attributes;
  } cases[] = {
      {"2005:7:1:12:0:0:2005:1:15:12:0:0:32:", kSummerNoon2005, kWinterNoon2005, fs::kAttrArchive},
      {"2005:1:15:12:0:0:2005:7:1:12:0:0:6:", kWinterNoon2005, kSummerNoon2005,
       fs::kAttrHidden | fs::kAttrSystem},
      // Without its final colon the text has 12 pieces: the attribute byte is 0, normal.
      {"2005:7:1:12:0:0:2005:1:15:12:0:0:32", kSummerNoon2005, kWinterNoon2005, fs::kAttrNormal},
      // Pieces after the 13th are ignored; a piece counts with its first 4 characters.
      {"2005:7:1:12:0:0:2005:1:15:12:0:0:32:99:", kSummerNoon2005, kWinterNoon2005,
       fs::kAttrArchive},
      {"20051:7:1:12:0:0:2005:1:15:00129:0:0:32:", kSummerNoon2005, kWinterNoon2005,
       fs::kAttrArchive},
      // Missing pieces are 0: hours default to midnight, a write time without a date is left.
      {"2005:7:2:", kSummerMidnight, kOldCreation, fs::kAttrNormal},
      // Invalid dates are not applied.
      {"2005:2:29:12:0:0:2005:13:1:12:0:0:32:", kOldCreation, kOldCreation, fs::kAttrArchive},
      {"2005:7:1:24:0:0:2005:7:1:12:60:0:32:", kOldCreation, kOldCreation, fs::kAttrArchive},
      {"abc:", kOldCreation, kOldCreation, fs::kAttrNormal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    fs::SetAttributes(kPath, fs::kAttrNormal);
    fs::SetFileTimes(kPath, kOldCreation, kOldCreation);
    EXPECT_TRUE(ApplyFileTimes(kPath, c.text));
    const fs::FileStatus status = Status();
    EXPECT_EQ(status.creationTime, c.creation);
    EXPECT_EQ(status.lastWriteTime, c.lastWrite);
    EXPECT_EQ(status.attributes, c.attributes);
  }
}

TEST_F(FileTimesTest, ReadOnlyBeforeOrAfterStillGetsItsTimes) {
  const struct {
    bool readOnlyBefore;
    std::string attribute;
    std::uint32_t attributes;
  } cases[] = {
      {true, "32", fs::kAttrArchive},
      {false, "1", fs::kAttrReadOnly},
      {true, "33", fs::kAttrReadOnly | fs::kAttrArchive},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    fs::SetAttributes(kPath, c.readOnlyBefore ? fs::kAttrReadOnly : fs::kAttrNormal);
    EXPECT_TRUE(ApplyFileTimes(kPath, "2005:7:1:12:0:0:2005:1:15:12:0:0:" + c.attribute + ":"));
    const fs::FileStatus status = Status();
    EXPECT_EQ(status.creationTime, kSummerNoon2005);
    EXPECT_EQ(status.lastWriteTime, kWinterNoon2005);
    EXPECT_EQ(status.attributes, c.attributes);
  }
}

TEST_F(FileTimesTest, EmptyTextChangesNothingAndAMissingFileFails) {
  EXPECT_TRUE(ApplyFileTimes(kPath, ""));
  EXPECT_EQ(Status().lastWriteTime, kOldCreation);
  EXPECT_FALSE(ApplyFileTimes("C:\\missing.txt", "2005:7:1:12:0:0:2005:1:15:12:0:0:32:"));
  EXPECT_FALSE(fs::Exists("C:\\missing.txt"));
}

}  // namespace
}  // namespace lorvane::setup
