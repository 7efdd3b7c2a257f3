#pragma once
// One dictionary slot of the LZW decoder packed in 64 bits, so that defining a string is a
// single store: bits 0-22 where the string's bytes can be copied from in the decoder's output
// buffer (all ones for nowhere), bit 23 set unless the string is known to be one byte
// repeated, 24-35 its length, 36-48 the slot it extends, 56-63 its last byte. The first byte
// is not kept: it is the first one output for the string.
//
// The decoder keeps its previous string as the slot that the string followed by one more
// byte will be, without that byte (a "pending" slot): where the string is, its length plus
// one, the previous code as the prefix, and whether the string is a run.
#include <cstddef>
#include <cstdint>

namespace lorvane::setup::lzwslot {

inline constexpr unsigned kMixedShift = 23;
inline constexpr unsigned kLengthShift = 24;
inline constexpr unsigned kPrefixShift = 36;
inline constexpr unsigned kLastShift = 56;
inline constexpr std::uint64_t kSourceMask = (std::uint64_t{1} << kMixedShift) - 1;
inline constexpr std::uint64_t kNoSource = kSourceMask;
inline constexpr std::uint64_t kMixed = std::uint64_t{1} << kMixedShift;
inline constexpr std::uint64_t kLengthMask = std::uint64_t{0xFFF} << kLengthShift;
inline constexpr std::uint64_t kOneLonger = std::uint64_t{1} << kLengthShift;
inline constexpr std::size_t kMaxLength = kLengthMask >> kLengthShift;

constexpr std::uint64_t Make(std::uint64_t src, std::uint64_t length, std::uint64_t last) {
  return src | kMixed | (length << kLengthShift) | (last << kLastShift);
}
constexpr std::uint64_t Source(std::uint64_t slot) { return slot & kSourceMask; }
constexpr std::size_t Length(std::uint64_t slot) {
  return static_cast<std::size_t>((slot & kLengthMask) >> kLengthShift);
}
constexpr bool IsRun(std::uint64_t slot) { return (slot & kMixed) == 0; }
constexpr unsigned Prefix(std::uint64_t slot) {
  return static_cast<unsigned>(slot >> kPrefixShift) & 0x1FFF;
}
constexpr std::uint8_t Last(std::uint64_t slot) {
  return static_cast<std::uint8_t>(slot >> kLastShift);
}
constexpr std::uint64_t WithSource(std::uint64_t slot, std::uint64_t src) {
  return (slot & ~kSourceMask) | src;
}

// The pending slot after code, whose string (that of slot) was just output at src.
constexpr std::uint64_t PendingAfter(std::uint64_t slot, unsigned code, std::uint64_t src) {
  return ((slot & (kLengthMask | kMixed)) + kOneLonger) | src |
         (std::uint64_t{code} << kPrefixShift);
}
// The pending slot after a single byte (a run of one) just output at src.
constexpr std::uint64_t PendingAfterByte(unsigned byte, std::uint64_t src) {
  return src | 2 * kOneLonger | (std::uint64_t{byte} << kPrefixShift);
}
// The pending slot after an empty slot (one named right after a clear): the string is empty
// and where the next byte goes.
constexpr std::uint64_t PendingAfterEmpty(unsigned code, std::uint64_t src) {
  return src | kMixed | kOneLonger | (std::uint64_t{code} << kPrefixShift);
}
// The previous string's length.
constexpr std::size_t PendingPreviousLength(std::uint64_t pending) { return Length(pending) - 1; }

// The pending slot completed by byte: not known to be a run.
constexpr std::uint64_t Defined(std::uint64_t pending, std::uint8_t byte) {
  return pending | kMixed | (std::uint64_t{byte} << kLastShift);
}
// The same where byte is the previous string's own first byte and the new string is output at
// src: a run stays one.
constexpr std::uint64_t DefinedByHead(std::uint64_t pending, std::uint8_t head, std::uint64_t src) {
  return WithSource(pending, src) | (std::uint64_t{head} << kLastShift);
}

}  // namespace lorvane::setup::lzwslot
