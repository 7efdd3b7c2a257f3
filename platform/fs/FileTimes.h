#pragma once
// FILETIME values and host times.
#include <time.h>

#include "platform/base/Result.h"
#include "platform/fs/Files.h"

namespace lorvane::fs {

// 1970-01-01 00:00:00 UTC as a FILETIME.
inline constexpr FileTime kUnixEpochFileTime = 116444736000000000ULL;

// A host time as a FILETIME; times before 1601 become 0.
FileTime ToFileTime(const timespec& time);
// A FILETIME as a host time; fails when it does not fit time_t.
Result<timespec> ToTimespec(FileTime time);

}  // namespace lorvane::fs
