#pragma once
// Fits a path into a byte budget for display on one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace lorvane {

// Unchanged when it fits; else head (up to the first backslash), "...\" and the end of the
// folder part, then tail (from the last backslash), exactly maxLength bytes; or "..." and
// the tail when head and tail alone do not fit. Counts bytes: the cut may split a
// double-byte character, which is acceptable for display.
std::string ShortenPath(std::string_view path, std::size_t maxLength);

}  // namespace lorvane
