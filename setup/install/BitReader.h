#pragma once
// Reads codes of up to 16 bits from a byte buffer, most significant bit first. Bytes are
// appended in chunks; the buffer keeps only the unread bytes, so its capacity bounds the
// memory however long the stream is.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lorvane::setup {

class BitReader {
 public:
  static constexpr unsigned kMaxCodeWidth = 16;

  explicit BitReader(std::size_t capacityBits);

  // Unread bits, rounded up to whole bytes.
  std::size_t BytesLeft() const { return (filledBits_ - consumedBits_ + 7) / 8; }
  std::size_t BitsLeft() const { return filledBits_ - consumedBits_; }

  // Drops the consumed bytes, then copies bytes behind the filled bits. False (and nothing
  // appended) when they do not fit.
  bool Append(std::span<const std::uint8_t> bytes);

  // The next bit (0 or 1), or -1 when none is left.
  int ReadBit();

  // The next width bits as a number, the first bit read being its most significant one; -1 when
  // fewer than width bits are left (nothing is consumed then). width is 1 to kMaxCodeWidth.
  int ReadCode(unsigned width) {
    if (width == 0 || width > kMaxCodeWidth || BitsLeft() < width) return -1;
    const std::uint8_t* p = buffer_.data() + consumedBits_ / 8;
    // Three bytes cover any code of up to 17 bits at any bit position; the buffer carries two
    // spare bytes so this load never leaves it.
    const std::uint32_t window = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    const unsigned shift = 24 - static_cast<unsigned>(consumedBits_ % 8) - width;
    consumedBits_ += width;
    return static_cast<int>((window >> shift) & ((1u << width) - 1));
  }

 private:
  void Compact();

  std::size_t capacityBytes_;
  std::vector<std::uint8_t> buffer_;  // capacityBytes_ + spare bytes for ReadCode's window
  std::size_t filledBits_ = 0;
  std::size_t consumedBits_ = 0;
};

}  // namespace lorvane::setup
