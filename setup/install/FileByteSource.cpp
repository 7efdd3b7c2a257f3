#include "setup/install/FileByteSource.h"

#include <algorithm>
#include <limits>

namespace lorvane::setup {

FileByteSource::FileByteSource(fs::File& file, std::int64_t offset, std::int64_t expectedLength)
    : file_(file),
      next_(offset),
      block_(static_cast<std::size_t>(
          std::clamp<std::int64_t>(expectedLength, 1, static_cast<std::int64_t>(kBlockSize)))) {}

bool FileByteSource::FillBlock() {
  if (ended_) return false;
  const std::int64_t got = file_.ReadAt(next_, block_.data(), block_.size());
  if (got <= 0) {
    ended_ = true;  // end of file and read errors alike end the data
    return false;
  }
  next_ += got;
  blockStart_ = 0;
  blockEnd_ = static_cast<std::size_t>(got);
  // The expected length is read: anything more comes in whole blocks.
  if (block_.size() < kBlockSize) block_.resize(kBlockSize);
  return true;
}

std::size_t FileByteSource::Read(std::span<std::uint8_t> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    if (blockStart_ == blockEnd_ && !FillBlock()) break;
    const std::size_t n = std::min(buffer.size() - filled, blockEnd_ - blockStart_);
    std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(blockStart_), n,
                buffer.begin() + static_cast<std::ptrdiff_t>(filled));
    blockStart_ += n;
    filled += n;
  }
  return filled;
}

bool FileByteSource::Skip(std::uint64_t count) {
  const std::size_t buffered = blockEnd_ - blockStart_;
  if (count <= buffered) {
    blockStart_ += static_cast<std::size_t>(count);
    return true;
  }
  const std::uint64_t beyond = count - buffered;
  blockStart_ = blockEnd_ = 0;
  if (next_ < 0 ||
      beyond > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - next_))
    return false;
  // A position beyond the end is allowed: the next read then finds the end.
  next_ += static_cast<std::int64_t>(beyond);
  return true;
}

}  // namespace lorvane::setup
