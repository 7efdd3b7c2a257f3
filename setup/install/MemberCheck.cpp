/*
 * Folds bytes into a running zlib CRC-32 and length, however they are split across calls.
 */
#include "setup/install/MemberCheck.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace lorvane::setup {

void CheckSum::Add(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // zlib's crc32 takes a uInt count, so a longer span goes through in parts.
    const std::size_t part = std::min<std::size_t>(bytes.size(), std::numeric_limits<uInt>::max());
    value_.crc =
        static_cast<std::uint32_t>(::crc32(value_.crc, bytes.data(), static_cast<uInt>(part)));
    value_.length += static_cast<std::uint32_t>(part);
    bytes = bytes.subspan(part);
  }
}

}  // namespace lorvane::setup
