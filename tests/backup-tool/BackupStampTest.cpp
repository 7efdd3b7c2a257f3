// The backup folder's name: yymmddhhmmss of the press, where the second "mm" is minutes.
#include <gtest/gtest.h>

#include "backup-tool/BackupStamp.h"
#include "platform/text/Gbk.h"
#include "tests/support/CalendarTime.h"

namespace lorvane::vostal {
namespace {

using test::CalendarTime;

TEST(BackupStampTest, TwoDigitsEachFromYearToSecond) {
  struct Case {
    std::tm time;
    const char* stamp;
  };
  for (const Case& c : {Case{CalendarTime(2007, 3, 5, 9, 8, 7), "\\备份070305090807"},
                        // Minutes and months apart: 12 minutes past, in January.
                        Case{CalendarTime(2026, 1, 2, 3, 12, 0), "\\备份260102031200"},
                        Case{CalendarTime(1999, 12, 31, 23, 59, 59), "\\备份991231235959"},
                        Case{CalendarTime(2000, 10, 1, 0, 0, 0), "\\备份001001000000"}})
    EXPECT_EQ(text::GbkToUtf8(BackupStamp(c.time)), c.stamp);
}

}  // namespace
}  // namespace lorvane::vostal
