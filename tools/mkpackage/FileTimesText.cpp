/*
 * Validates calendar times and writes them as the colon-separated text of a file entry.
 * FileTimesText checks nothing itself, so its callers run CheckLocalTime first.
 */
#include "tools/mkpackage/FileTimesText.h"

namespace lorvane::mkpackage {

namespace {

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month indexes the table, so it must already be 1 to 12; CheckLocalTime tests it before the
  // day for this reason.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void AppendPiece(std::string& text, int value) {
  text += std::to_string(value);
  text += ':';
}

}  // namespace

std::string CheckLocalTime(const LocalTime& t) {
  // Each piece of the text is at most four characters, and file times begin in 1601.
  if (t.year < 1601 || t.year > 9999) return "year must be 1601 to 9999";
  if (t.month < 1 || t.month > 12) return "month must be 1 to 12";
  if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return "day is not in that month";
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
    return "time of day is out of range";
  return {};
}

std::string FileTimesText(const LocalTime& creation, const LocalTime& lastWrite,
                          std::uint8_t attributes) {
  std::string text;
  for (const LocalTime* t : {&creation, &lastWrite}) {
    // Numbers are not padded: 5 March 2024, 09:07:00 becomes "2024:3:5:9:7:0:".
    for (const int piece : {t->year, t->month, t->day, t->hour, t->minute, t->second})
      AppendPiece(text, piece);
  }
  AppendPiece(text, attributes);
  return text;
}

}  // namespace lorvane::mkpackage
