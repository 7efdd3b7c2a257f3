#include "setup/install/FileByteSource.h"

#include <algorithm>
#include <limits>

namespace lorvane::setup {

FileByteSource::FileByteSource(fs::File& file) : file_(file), block_(kBlockSize) {}

bool FileByteSource::FillBlock() {
  if (ended_) return false;
  const std::int64_t got = file_.Read(block_.data(), block_.size());
  if (got <= 0) {
    ended_ = true;  // end of file and read errors alike end the data
    return false;
  }
  blockStart_ = 0;
  blockEnd_ = static_cast<std::size_t>(got);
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
  const std::int64_t position = file_.Position();
  if (position < 0 ||
      beyond > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - position))
    return false;
  // A position beyond the end is allowed: the next read then finds the end.
  return file_.Seek(position + static_cast<std::int64_t>(beyond));
}

}  // namespace lorvane::setup
