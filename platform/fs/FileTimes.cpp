/*
 * Converts between host times, counted from 1970 in seconds and nanoseconds, and FILETIMEs,
 * counted from 1601 in 100-nanosecond ticks.
 */
#include "platform/fs/FileTimes.h"

#include <limits>

namespace lorvane::fs {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kNanosPerTick = 100;
// 11644473600 seconds lie between the two epochs.
constexpr std::int64_t kEpochSeconds =
    static_cast<std::int64_t>(kUnixEpochFileTime) / kTicksPerSecond;

}  // namespace

FileTime FileTimeNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return ToFileTime(now);
}

FileTime ToFileTime(const timespec& time) {
  // Seconds since 1601; times before it have no FILETIME, later ones all fit 64 bits unsigned.
  const std::int64_t seconds = static_cast<std::int64_t>(time.tv_sec) + kEpochSeconds;
  if (seconds < 0) return 0;
  // 1 s and 250 ns after 1970 gives 116444736010000002; the odd 50 ns are dropped.
  return static_cast<FileTime>(seconds) * kTicksPerSecond +
         static_cast<FileTime>(time.tv_nsec / kNanosPerTick);
}

Result<timespec> ToTimespec(FileTime time) {
  // Dividing while still unsigned brings even the largest FileTime into signed range; 0 gives
  // -11644473600.
  const auto seconds = static_cast<std::int64_t>(time / kTicksPerSecond) - kEpochSeconds;
  if (seconds > std::numeric_limits<time_t>::max() || seconds < std::numeric_limits<time_t>::min())
    return Failed("the time does not fit the host's time_t");
  timespec result{};
  result.tv_sec = static_cast<time_t>(seconds);
  // The remainder is never negative, so tv_nsec stays valid before 1970 too.
  result.tv_nsec = static_cast<long>(time % kTicksPerSecond) * kNanosPerTick;
  return result;
}

}  // namespace lorvane::fs
