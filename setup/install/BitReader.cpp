/*
 * Keeps a sliding window of unread bits: Append shifts the unread bytes to the front and copies
 * new bytes behind them, while reading only advances consumedBits_. Even a refused Append has
 * compacted, so bit positions taken before it no longer hold.
 */
#include "setup/install/BitReader.h"

#include <algorithm>

namespace lorvane::setup {

namespace {
constexpr std::size_t kWindowSpare = 3;
}

BitReader::BitReader(std::size_t capacityBits)
    : capacityBytes_((capacityBits + 7) / 8), buffer_(capacityBytes_ + kWindowSpare, 0) {}

void BitReader::Compact() {
  if (consumedBits_ < 8) return;
  if (consumedBits_ == filledBits_) {
    filledBits_ = consumedBits_ = 0;
    return;
  }
  const std::size_t firstByte = consumedBits_ / 8;
  const std::size_t endByte = (filledBits_ + 7) / 8;
  std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(firstByte),
            buffer_.begin() + static_cast<std::ptrdiff_t>(endByte), buffer_.begin());
  // Only whole consumed bytes go: with 13 of 32 bits consumed, firstByte is 1, leaving 5 of 24
  // consumed.
  consumedBits_ -= firstByte * 8;
  filledBits_ -= firstByte * 8;
}

bool BitReader::Append(std::span<const std::uint8_t> bytes) {
  Compact();
  // Appended bytes start on a byte boundary; filled bits always end on one.
  const std::size_t filledBytes = filledBits_ / 8;
  // The subtraction cannot wrap, since filledBytes never exceeds capacityBytes_.
  if (bytes.size() > capacityBytes_ - filledBytes) return false;
  std::copy(bytes.begin(), bytes.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(filledBytes));
  filledBits_ += bytes.size() * 8;
  return true;
}

int BitReader::ReadBit() {
  if (BitsLeft() == 0) return -1;
  const std::uint8_t byte = buffer_[consumedBits_ / 8];
  const unsigned shift = 7 - static_cast<unsigned>(consumedBits_ % 8);
  ++consumedBits_;
  return (byte >> shift) & 1;
}

}  // namespace lorvane::setup
