#pragma once
// Layout of an HGLZ stream: an 18-byte header, then members of a 20-byte header, a name and
// LZW data. Numbers are little-endian; bytes not named here carry no meaning.
#include <array>
#include <cstddef>
#include <cstdint>

namespace lorvane::setup::hglz {

inline constexpr std::array<std::uint8_t, 4> kMagic = {0x48, 0x47, 0x4C, 0x5A};  // "HGLZ"

inline constexpr std::size_t kHeaderSize = 18;
inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::size_t kZeroOffset = 5;
inline constexpr std::size_t kCheckAOffset = 12;
inline constexpr std::size_t kCheckBOffset = 14;
inline constexpr std::uint8_t kMaxVersion = 10;
inline constexpr std::uint16_t kCheckA = 238;
inline constexpr std::uint16_t kCheckB = 144;

inline constexpr std::size_t kMemberHeaderSize = 20;
inline constexpr std::size_t kMarkerOffset = 0;
inline constexpr std::size_t kDataLengthOffset = 12;
inline constexpr std::size_t kNameLengthOffset = 16;
inline constexpr std::uint16_t kMemberMarker = 255;
// Only the low 16 bits of a member's name length count.
inline constexpr std::uint32_t kNameLengthMask = 0xFFFF;

// The check of the members (see MemberCheck.h): the stream header's unread bytes 6 to 11 hold
// the marker; each member's unread bytes 2 to 5 its decoded length, 6 to 9 the CRC-32.
inline constexpr std::size_t kCheckMarkerOffset = 6;
inline constexpr std::array<std::uint8_t, 6> kCheckMarker = {'C', 'R', 'C', '3', '2', 1};
inline constexpr std::size_t kCheckLengthOffset = 2;
inline constexpr std::size_t kCheckCrcOffset = 6;

// Header and one member header: the smallest stream that is accepted.
inline constexpr std::int64_t kMinStreamLength = 38;

}  // namespace lorvane::setup::hglz
