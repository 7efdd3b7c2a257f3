/*
 * Hands out a package range piece by piece, advancing its own position by what was really read.
 */
#include "tools/mkpackage/PackageRangeSource.h"

#include <algorithm>

namespace lorvane::mkpackage {

std::size_t PackageRangeSource::Read(std::span<std::uint8_t> buffer) {
  if (position_ >= end_) return 0;
  const auto want = static_cast<std::size_t>(
      std::min<std::int64_t>(static_cast<std::int64_t>(buffer.size()), end_ - position_));
  const std::size_t got = package_.ReadAt(position_, buffer.first(want));
  position_ += static_cast<std::int64_t>(got);
  return got;
}

bool PackageRangeSource::Skip(std::uint64_t count) {
  // The clamp to 0 keeps a start beyond the end from turning into a huge unsigned count. At
  // position 90 with end 100, skipping 25 stops at 100.
  const auto left = static_cast<std::uint64_t>(std::max<std::int64_t>(end_ - position_, 0));
  position_ += static_cast<std::int64_t>(std::min(count, left));
  return true;
}

}  // namespace lorvane::mkpackage
