#pragma once
// Writes an HGLZ stream of one member: the stream header, the member header, the member's name
// and its LZW-coded data, streaming from the input. The data length and the member's check
// (decoded length and CRC-32, MemberCheck.h) are not known until the end, so the member header
// is patched once the data is written; the output must be seekable.
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "setup/install/MemberCheck.h"
#include "tools/mkpackage/lzw/LzwEncoder.h"

namespace lorvane::mkpackage {

class HglzWriter {
 public:
  static constexpr std::uint8_t kVersion = 10;
  // A reader takes only the low 16 bits of the name length.
  static constexpr std::size_t kMaxNameLength = 0xFFFF;

  // Writes at out's current position; out must outlive the writer.
  explicit HglzWriter(std::ostream& out);

  // Writes the headers and the name (GBK bytes, not interpreted by readers); false when the
  // name is too long or the output failed.
  bool Begin(std::string_view memberName);
  // Encodes more of the member's data; false once the output failed.
  bool Write(std::span<const std::uint8_t> data);
  // Ends the data, fills in its length and leaves out at the end of the stream; false when the
  // output failed or the coded data does not fit its 32-bit length field.
  bool Finish();

  // The length of the whole stream, valid after a successful Finish.
  std::uint64_t StreamLength() const { return streamLength_; }
  std::uint64_t DataLength() const { return encoder_.BytesOut(); }

 private:
  bool WriteBytes(std::span<const std::uint8_t> bytes);

  std::ostream& out_;
  std::ostream::pos_type start_;
  std::uint64_t nameLength_ = 0;
  std::uint64_t streamLength_ = 0;
  LzwEncoder encoder_;
  setup::CheckSum sum_;
  bool begun_ = false;
};

// Writes one stream holding all of in as a member called memberName; its length, or nothing
// when reading, writing or the name failed.
std::optional<std::uint64_t> WriteHglzStream(std::istream& in, std::ostream& out,
                                             std::string_view memberName);

}  // namespace lorvane::mkpackage
