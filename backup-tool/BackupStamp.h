#pragma once
// The name of a backup folder: "\备份" and the local date and time of the backup button's press
// as yymmddhhmmss (two-digit year, month, day, hour 00-23, minutes, seconds). GBK.
#include <ctime>
#include <string>

namespace lorvane::vostal {

std::string BackupStamp(const std::tm& local);
// The stamp of this moment.
std::string BackupStampNow();

}  // namespace lorvane::vostal
