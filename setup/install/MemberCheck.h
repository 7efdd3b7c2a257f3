#pragma once
// The check an HGLZ member may carry in bytes its format leaves unread: the decoded length
// (its low 32 bits) and a CRC-32 of the decoded bytes. A stream says it carries them with the
// marker in its header; streams without it are read as ever, unchecked.
#include <cstdint>
#include <span>

namespace lorvane::setup {

struct MemberCheck {
  std::uint32_t length = 0;  // decoded bytes, modulo 2^32
  std::uint32_t crc = 0;     // CRC-32 (as zlib computes it) of the decoded bytes

  bool operator==(const MemberCheck&) const = default;
};

// Keeps the length and CRC-32 of bytes as they pass.
class CheckSum {
 public:
  void Add(std::span<const std::uint8_t> bytes);
  MemberCheck Value() const { return value_; }

 private:
  MemberCheck value_;
};

}  // namespace lorvane::setup
