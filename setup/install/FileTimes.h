#pragma once
// The times and attributes a file entry gives its placed file, from the entry's fileTimes
// text: decimal pieces, each ended by a colon, read as creation year, month, day, hour, minute,
// second, the same six for the last write, and the attribute byte.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/fs/Files.h"

namespace lorvane::setup {

struct EntryFileTimes {
  // Nothing when the six pieces do not make a valid local calendar time (a missing piece
  // counts as 0, so a short text leaves a time without month or day out).
  std::optional<fs::FileTime> creation;
  std::optional<fs::FileTime> lastWrite;
  std::uint32_t attributes = 0;  // 0 clears every attribute, as normal does
};

// Reads the first 13 colon-ended pieces of text; what follows the last colon is ignored, a
// piece counts with its first 4 characters only, and a missing piece is 0. Times are local
// times, each converted with the daylight-saving rule of its own date.
EntryFileTimes ParseFileTimes(std::string_view text);

// Gives the existing file at path the creation and last-write times and the attributes of
// timeText (the last-access time stays). A file read-only before the call has its attributes
// changed first, so that the times can still be set; any other file gets them last, so that a
// read-only attribute does not stand in the way of the times. An empty text does nothing and
// gives true; false when the file is missing or a part could not be applied.
bool ApplyFileTimes(std::string_view path, std::string_view timeText);

}  // namespace lorvane::setup
