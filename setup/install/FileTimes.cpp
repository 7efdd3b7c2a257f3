/*
 * Turns an entry's time text into two local times and an attribute byte and applies them to a
 * placed file. ParseFileTimes splits the text into numbers, then converts pieces 0 to 5 and 6 to
 * 11 independently, so one invalid time does not discard the other. ApplyFileTimes sets the
 * attributes even when neither time is valid.
 */
#include "setup/install/FileTimes.h"

#include <time.h>

#include <array>
#include <chrono>
#include <ctime>
#include <span>

#include "common/Decimal.h"
#include "platform/fs/FileTimes.h"

namespace lorvane::setup {
namespace {

constexpr std::size_t kPieceCount = 13;
constexpr std::size_t kMaxPieceLength = 4;
constexpr std::size_t kAttributePiece = 12;
constexpr std::uint32_t kAttributeByte = 0xFF;
// FILETIME starts in 1601; four characters end the years at 9999.
constexpr std::int32_t kFirstYear = 1601;

using Pieces = std::array<std::int32_t, kPieceCount>;

// A piece counts only once its colon is found: "2004:5" yields 2004 and twelve zeros, while
// "2004:5:" yields the 5 as well.
Pieces SplitPieces(std::string_view text) {
  Pieces pieces{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < kPieceCount; ++i) {
    const std::size_t colon = text.find(':', start);
    if (colon == std::string_view::npos) break;
    pieces[i] = ParseDecimal(text.substr(start, std::min(colon - start, kMaxPieceLength)));
    start = colon + 1;
  }
  return pieces;
}

bool ValidFields(std::span<const std::int32_t, 6> f) {
  using namespace std::chrono;
  // Month and day are range-checked before the casts to unsigned below; date.ok() then rejects
  // days the month lacks, such as 30 February.
  if (f[0] < kFirstYear || f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > 31) return false;
  const year_month_day date{year(f[0]), month(static_cast<unsigned>(f[1])),
                            day(static_cast<unsigned>(f[2]))};
  return date.ok() && f[3] >= 0 && f[3] <= 23 && f[4] >= 0 && f[4] <= 59 && f[5] >= 0 && f[5] <= 59;
}

// Year, month, day, hour, minute, second of local time as a FILETIME; mktime applies the
// zone's rule for that date, daylight saving included.
std::optional<fs::FileTime> LocalFileTime(std::span<const std::int32_t, 6> f) {
  if (!ValidFields(f)) return std::nullopt;
  std::tm fields{};
  // std::tm counts years from 1900 and months from 0, so 2004 and 5 become 104 and 4.
  fields.tm_year = f[0] - 1900;
  fields.tm_mon = f[1] - 1;
  fields.tm_mday = f[2];
  fields.tm_hour = f[3];
  fields.tm_min = f[4];
  fields.tm_sec = f[5];
  fields.tm_isdst = -1;
  fields.tm_wday = -1;  // mktime fills it in on success; -1 is also a valid time_t
  const std::time_t seconds = std::mktime(&fields);
  if (fields.tm_wday < 0) return std::nullopt;
  return fs::ToFileTime(timespec{seconds, 0});
}

}  // namespace

EntryFileTimes ParseFileTimes(std::string_view text) {
  const Pieces pieces = SplitPieces(text);
  const std::span<const std::int32_t, kPieceCount> all(pieces);
  EntryFileTimes times;
  times.creation = LocalFileTime(all.subspan<0, 6>());
  times.lastWrite = LocalFileTime(all.subspan<6, 6>());
  // Only the low eight bits survive: 289 becomes 33.
  times.attributes = static_cast<std::uint32_t>(pieces[kAttributePiece]) & kAttributeByte;
  return times;
}

bool ApplyFileTimes(std::string_view path, std::string_view timeText) {
  if (timeText.empty()) return true;
  const std::uint32_t before = fs::GetAttributes(path);
  if (before == fs::kInvalidAttributes) return false;
  const EntryFileTimes times = ParseFileTimes(timeText);
  const bool readOnly = (before & fs::kAttrReadOnly) != 0;
  bool applied = true;
  if (readOnly) applied = fs::SetAttributes(path, times.attributes);
  // Here and below the call stands before "&& applied", so an earlier failure is remembered
  // without skipping the remaining steps.
  if (times.creation || times.lastWrite)
    applied = fs::SetFileTimes(path, times.creation, times.lastWrite) && applied;
  if (!readOnly) applied = fs::SetAttributes(path, times.attributes) && applied;
  return applied;
}

}  // namespace lorvane::setup
