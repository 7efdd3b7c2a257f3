/*
 * Reads a host file's times and mode with one statx call and converts the times to the local time
 * zone of the machine it runs on.
 */
#include "tools/mkpackage/SourceFileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace lorvane::mkpackage {

namespace {

LocalTime ToLocalTime(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&t, &parts);
  // std::tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace

std::optional<SourceFileTimes> ReadSourceFileTimes(const std::filesystem::path& path) {
  struct statx info {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_MODE, &info) != 0)
    return std::nullopt;
  SourceFileTimes times;
  times.lastWrite = ToLocalTime(info.stx_mtime.tv_sec);
  // statx can succeed without a birth time, so the returned mask decides whether stx_btime may be
  // used.
  times.creation =
      (info.stx_mask & STATX_BTIME) != 0 ? ToLocalTime(info.stx_btime.tv_sec) : times.lastWrite;
  if ((info.stx_mode & S_IWUSR) == 0) times.attributes |= kReadOnlyAttribute;
  return times;
}

}  // namespace lorvane::mkpackage
