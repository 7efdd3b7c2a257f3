#pragma once
// The fileTimes text of a file entry: thirteen decimal numbers, each followed by a colon,
// creation time (year, month, day, hour, minute, second), last-write time (the same six) and
// the attribute byte. Times are local times.
#include <cstdint>
#include <string>

namespace lorvane::mkpackage {

struct LocalTime {
  int year = 1980;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Attribute bits a fileTimes text may carry (read-only, hidden, system, archive).
inline constexpr std::uint8_t kArchiveAttribute = 0x20;
inline constexpr std::uint8_t kReadOnlyAttribute = 0x01;

// An empty text when the time is a valid calendar time from 1601 to 9999, else what is wrong.
std::string CheckLocalTime(const LocalTime& time);

std::string FileTimesText(const LocalTime& creation, const LocalTime& lastWrite,
                          std::uint8_t attributes);

}  // namespace lorvane::mkpackage
