/*
 * Writes a one-member HGLZ stream in a single pass over the data. Begin puts down both headers and
 * the name, Write feeds the same bytes to the checksum and the encoder, and Finish goes back to
 * fill in the member header. The calls must come in that order, and a writer serves one stream,
 * since Begin refuses a second call. WriteHglzStream runs the whole sequence over an input stream.
 */
#include "tools/mkpackage/lzw/HglzWriter.h"

#include <array>
#include <istream>
#include <limits>
#include <vector>

#include "setup/install/HglzFormat.h"

namespace lorvane::mkpackage {

namespace hglz = setup::hglz;

namespace {

// Stores the low byte first whatever the host's byte order: 0x1234 becomes 34 12.
template <std::size_t N>
void PutWord(std::array<std::uint8_t, N>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

template <std::size_t N>
void PutDoubleWord(std::array<std::uint8_t, N>& bytes, std::size_t at, std::uint32_t value) {
  PutWord(bytes, at, static_cast<std::uint16_t>(value));
  PutWord(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::array<std::uint8_t, hglz::kHeaderSize> StreamHeader(std::uint8_t version) {
  std::array<std::uint8_t, hglz::kHeaderSize> header{};
  std::copy(hglz::kMagic.begin(), hglz::kMagic.end(), header.begin());
  header[hglz::kVersionOffset] = version;
  std::copy(hglz::kCheckMarker.begin(), hglz::kCheckMarker.end(),
            header.begin() + hglz::kCheckMarkerOffset);
  PutWord(header, hglz::kCheckAOffset, hglz::kCheckA);
  PutWord(header, hglz::kCheckBOffset, hglz::kCheckB);
  return header;
}

std::array<std::uint8_t, hglz::kMemberHeaderSize> MemberHeader(std::uint32_t nameLength,
                                                               std::uint32_t dataLength,
                                                               setup::MemberCheck check) {
  std::array<std::uint8_t, hglz::kMemberHeaderSize> header{};
  PutWord(header, hglz::kMarkerOffset, hglz::kMemberMarker);
  PutDoubleWord(header, hglz::kCheckLengthOffset, check.length);
  PutDoubleWord(header, hglz::kCheckCrcOffset, check.crc);
  PutDoubleWord(header, hglz::kDataLengthOffset, dataLength);
  PutDoubleWord(header, hglz::kNameLengthOffset, nameLength);
  return header;
}

}  // namespace

// The encoder's sink keeps this, so the writer must stay at one address while it is in use.
HglzWriter::HglzWriter(std::ostream& out)
    : out_(out),
      encoder_([this](std::span<const std::uint8_t> bytes) { return WriteBytes(bytes); }) {}

bool HglzWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
  out_.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out_);
}

bool HglzWriter::Begin(std::string_view memberName) {
  if (begun_ || memberName.size() > kMaxNameLength) return false;
  begun_ = true;
  // The stream need not begin at offset 0 of the output, so its start is kept for the seek in
  // Finish. A position of -1 means the output cannot tell where it is, and patching would be
  // impossible.
  start_ = out_.tellp();
  if (start_ == std::ostream::pos_type(-1)) return false;
  nameLength_ = memberName.size();
  const auto header = StreamHeader(kVersion);
  // Length and check are zero for now; this header only reserves the space that Finish overwrites.
  const auto member = MemberHeader(static_cast<std::uint32_t>(nameLength_), 0, {});
  return WriteBytes(header) && WriteBytes(member) &&
         WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(memberName.data()),
                              memberName.size()));
}

bool HglzWriter::Write(std::span<const std::uint8_t> data) {
  if (!begun_) return false;
  // The sum covers the data before encoding, because the check describes the decoded member.
  sum_.Add(data);
  return encoder_.Write(data);
}

bool HglzWriter::Finish() {
  // The encoder has to finish first: only then are its byte count and the end position final.
  if (!begun_ || !encoder_.Finish()) return false;
  const std::uint64_t dataLength = encoder_.BytesOut();
  if (dataLength > std::numeric_limits<std::uint32_t>::max()) return false;
  const auto end = out_.tellp();
  const auto member = MemberHeader(static_cast<std::uint32_t>(nameLength_),
                                   static_cast<std::uint32_t>(dataLength), sum_.Value());
  // Skips the stream header and overwrites just the member header, which has the same size as
  // before, so the name and data behind it stay untouched.
  out_.seekp(start_ + static_cast<std::streamoff>(hglz::kHeaderSize));
  if (!WriteBytes(member)) return false;
  // Without this step, whatever the caller writes next would land on the name and data.
  out_.seekp(end);
  streamLength_ = hglz::kHeaderSize + hglz::kMemberHeaderSize + nameLength_ + dataLength;
  return static_cast<bool>(out_);
}

std::optional<std::uint64_t> WriteHglzStream(std::istream& in, std::ostream& out,
                                             std::string_view memberName) {
  HglzWriter writer(out);
  if (!writer.Begin(memberName)) return std::nullopt;
  std::vector<char> block(64 * 1024);
  // The last read usually comes up short and sets the end and fail flags, yet gcount still gives
  // its bytes: an input of 100000 bytes arrives as 65536 and then 34464.
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got != 0 &&
        !writer.Write(std::span(reinterpret_cast<const std::uint8_t*>(block.data()), got)))
      return std::nullopt;
  }
  // Reaching the end also sets the fail flag, so only bad() tells a read error from a normal end.
  if (in.bad() || !writer.Finish()) return std::nullopt;
  return writer.StreamLength();
}

}  // namespace lorvane::mkpackage
