#pragma once
// A ByteSource over bytes in memory.
#include <algorithm>

#include "setup/install/ByteSource.h"

namespace lorvane::setup {

class SpanByteSource final : public ByteSource {
 public:
  explicit SpanByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override {
    const std::size_t n = std::min(buffer.size(), bytes_.size() - position_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), n, buffer.begin());
    position_ += n;
    return n;
  }

  // Skipping past the end leaves the source at its end.
  bool Skip(std::uint64_t count) override {
    position_ +=
        static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_.size() - position_));
    return true;
  }

  std::size_t Position() const { return position_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace lorvane::setup
