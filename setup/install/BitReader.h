#pragma once
// Reads codes of up to 16 bits from a byte buffer, most significant bit first. Bytes are
// appended in chunks; the buffer keeps only the unread bytes, so its capacity bounds the
// memory however long the stream is.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    const unsigned code = CodeAt(buffer_.data(), consumedBits_, width);
    consumedBits_ += width;
    return static_cast<int>(code);
  }

  // Direct access for a decoder's inner loop, which reads codes at its own bit position with
  // CodeAt or Window and hands the count back through Consume before the next Append.
  const std::uint8_t* Data() const { return buffer_.data(); }
  std::size_t ConsumedBits() const { return consumedBits_; }
  std::size_t FilledBits() const { return filledBits_; }
  void Consume(std::size_t bits) { consumedBits_ += bits; }

  // The width bits at bit position pos of data (which must hold filled bytes up to the code's
  // last bit and may be read 3 bytes further: the buffer keeps that many spare bytes).
  static unsigned CodeAt(const std::uint8_t* data, std::size_t pos, unsigned width) {
    return Window(data, pos) >> (32 - width);
  }
  // The next 32 bits at bit position pos, the first one as the most significant bit.
  static std::uint32_t Window(const std::uint8_t* data, std::size_t pos) {
    std::uint32_t window;
    std::memcpy(&window, data + pos / 8, sizeof window);
    if constexpr (std::endian::native == std::endian::little) window = __builtin_bswap32(window);
    return window << (pos % 8);
  }

 private:
  void Compact();

  std::size_t capacityBytes_;
  std::vector<std::uint8_t> buffer_;  // capacityBytes_ + spare bytes for CodeAt's window
  std::size_t filledBits_ = 0;
  std::size_t consumedBits_ = 0;
};

}  // namespace lorvane::setup
