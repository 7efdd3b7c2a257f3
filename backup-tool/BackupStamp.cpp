/*
 * Formats a local time as the text that is appended to a chosen folder.
 */
#include "backup-tool/BackupStamp.h"

#include <cstdio>

#include "platform/text/Gbk.h"

namespace lorvane::vostal {

std::string BackupStamp(const std::tm& t) {
  char digits[80];
  // tm_year counts from 1900 and tm_mon from 0: 5 March 2024, 14:07:09 holds 124 and 2 and gives
  // 240305140709.
  std::snprintf(digits, sizeof digits, "%02d%02d%02d%02d%02d%02d", (t.tm_year + 1900) % 100,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return text::Sys("\\备份") + digits;
}

std::string BackupStampNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return BackupStamp(local);
}

}  // namespace lorvane::vostal
