/*
 * Walks an HGLZ stream forward only, so the source must stand at the stream's first byte.
 * FindHglzMember validates the stream header, then reads the header of each earlier member to
 * learn how far to skip. On success the source stands at the wanted member's coded data, which the
 * caller reads next; after a failure its position is of no use.
 */
#include "setup/install/HglzReader.h"

#include <algorithm>
#include <array>

#include "setup/install/HglzFormat.h"

namespace lorvane::setup {

namespace {

template <std::size_t N>
bool ReadExactly(ByteSource& source, std::array<std::uint8_t, N>& bytes) {
  std::size_t filled = 0;
  while (filled < N) {
    const std::size_t got = source.Read(std::span(bytes).subspan(filled));
    // Short reads are collected until the array is full; only a read of 0 bytes means the header
    // is cut short.
    if (got == 0) return false;
    filled += got;
  }
  return true;
}

template <std::size_t N>
std::uint16_t Word(const std::array<std::uint8_t, N>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

template <std::size_t N>
std::uint32_t DoubleWord(const std::array<std::uint8_t, N>& bytes, std::size_t at) {
  // Widening to 32 bits before the shift keeps a high word of 0x8000 or more from overflowing int.
  return std::uint32_t{Word(bytes, at)} | (std::uint32_t{Word(bytes, at + 2)} << 16);
}

struct StreamHeader {
  bool checked;  // the members carry their check
};

std::optional<StreamHeader> ReadStreamHeader(ByteSource& source) {
  std::array<std::uint8_t, hglz::kHeaderSize> header{};
  if (!ReadExactly(source, header)) return std::nullopt;
  const bool valid = std::equal(hglz::kMagic.begin(), hglz::kMagic.end(), header.begin()) &&
                     header[hglz::kVersionOffset] <= hglz::kMaxVersion &&
                     header[hglz::kZeroOffset] == 0 &&
                     Word(header, hglz::kCheckAOffset) == hglz::kCheckA &&
                     Word(header, hglz::kCheckBOffset) == hglz::kCheckB;
  if (!valid) return std::nullopt;
  // The marker is not part of the validity test: a stream without it is accepted, and its members
  // are returned without a check.
  return StreamHeader{std::equal(hglz::kCheckMarker.begin(), hglz::kCheckMarker.end(),
                                 header.begin() + hglz::kCheckMarkerOffset)};
}

struct MemberHeader {
  std::uint32_t nameLength;
  std::uint32_t dataLength;
  MemberCheck check;
};

std::optional<MemberHeader> ReadMemberHeader(ByteSource& source) {
  std::array<std::uint8_t, hglz::kMemberHeaderSize> header{};
  if (!ReadExactly(source, header) || Word(header, hglz::kMarkerOffset) != hglz::kMemberMarker)
    return std::nullopt;
  return MemberHeader{
      DoubleWord(header, hglz::kNameLengthOffset) & hglz::kNameLengthMask,
      DoubleWord(header, hglz::kDataLengthOffset),
      {DoubleWord(header, hglz::kCheckLengthOffset), DoubleWord(header, hglz::kCheckCrcOffset)}};
}

}  // namespace

std::optional<HglzMember> FindHglzMember(ByteSource& source, std::uint32_t memberIndex) {
  const auto stream = ReadStreamHeader(source);
  if (!stream) return std::nullopt;
  for (std::uint32_t i = 0; i < memberIndex; ++i) {
    const auto member = ReadMemberHeader(source);
    // The sum is taken in 64 bits: name length 10 plus data length 4294967290 would wrap to 4 in
    // 32 bits.
    if (!member || !source.Skip(std::uint64_t{member->nameLength} + member->dataLength))
      return std::nullopt;
  }
  // A skip may succeed past the end of the data, so an index beyond the last member can surface
  // only here, as a header that cannot be read.
  const auto member = ReadMemberHeader(source);
  if (!member || !source.Skip(member->nameLength)) return std::nullopt;
  HglzMember found{member->dataLength, std::nullopt};
  if (stream->checked) found.check = member->check;
  return found;
}

}  // namespace lorvane::setup
