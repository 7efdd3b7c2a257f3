#pragma once
// Bounds-checked little-endian reads over a byte span: a read that would step past the end
// fails, saying where, and moves nothing.
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/Result.h"

namespace lorvane::shell {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  Result<> Skip(std::size_t n);

  Result<std::uint16_t> U16() { return Le<std::uint16_t>(); }
  Result<std::uint32_t> U32() { return Le<std::uint32_t>(); }
  Result<std::uint64_t> U64() { return Le<std::uint64_t>(); }
  // n raw bytes.
  Result<std::span<const std::uint8_t>> Take(std::size_t n);

 private:
  tl::unexpected<Failure> PastTheEnd(std::size_t n) const;

  template <typename T>
  Result<T> Le() {
    if (Remaining() < sizeof(T)) return PastTheEnd(sizeof(T));
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(T{bytes_[pos_ + i]} << (8 * i));
    pos_ += sizeof(T);
    return v;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// The NUL-terminated byte string that starts at `offset` of `bytes`; a failure when the offset
// is outside or no NUL follows.
Result<std::string> CStringAt(std::span<const std::uint8_t> bytes, std::size_t offset);
// The same for a string of 16-bit units ended by a zero unit, as UTF-16LE bytes.
Result<std::string> WideStringAt(std::span<const std::uint8_t> bytes, std::size_t offset);

}  // namespace lorvane::shell
