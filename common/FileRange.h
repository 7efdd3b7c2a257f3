#pragma once
// Reaching bytes inside a package: copy a byte range into a new file, or read it into memory.
// Offsets and lengths are byte counts; a length of -1 means "to the end of the source".
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lorvane {

// True when [offset, offset + length) is a non-negative range that lies within a file of
// fileSize bytes.
bool ContainsRange(std::int64_t fileSize, std::int64_t offset, std::int64_t length);

// Copies length bytes of source from offset into a new (truncated) file at destination,
// whose attributes are first reset to normal. 1 when every byte was copied; 0 when a file
// cannot be opened, the offset is negative, the length is below -1, or the source ends
// before the range does (the destination then holds what was there).
int CopyFileRange(std::string_view destination, std::string_view source, std::int64_t offset,
                  std::int64_t length);

// Reads length bytes at offset. The buffer holds what the file has in that range: fewer
// bytes (none past the end) when the file ends early, so it is never larger than the file.
// Nothing when the file cannot be opened, the offset is negative or the length is below -1.
std::optional<std::vector<std::uint8_t>> ReadFileRange(std::string_view path, std::int64_t offset,
                                                       std::int64_t length);

}  // namespace lorvane
