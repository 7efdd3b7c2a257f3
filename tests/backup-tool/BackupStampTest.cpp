// The backup folder's name: yymmddhhmmss of the press, where the second "mm" is minutes.
#include <gtest/gtest.h>

#include "backup-tool/BackupStamp.h"
#include "platform/text/Gbk.h"

namespace lorvane::vostal {
namespace {

std::tm Time(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(BackupStampTest, TwoDigitsEachFromYearToSecond) {
  struct Case {
    std::tm time;
    const char* stamp;
  };
  for (const Case& c : {Case{Time(2007, 3, 5, 9, 8, 7), "\\备份070305090807"},
                        // Minutes and months apart: 12 minutes past, in January.
                        Case{Time(2026, 1, 2, 3, 12, 0), "\\备份260102031200"},
                        Case{Time(1999, 12, 31, 23, 59, 59), "\\备份991231235959"},
                        Case{Time(2000, 10, 1, 0, 0, 0), "\\备份001001000000"}})
    EXPECT_EQ(text::GbkToUtf8(BackupStamp(c.time)), c.stamp);
}

}  // namespace
}  // namespace lorvane::vostal
