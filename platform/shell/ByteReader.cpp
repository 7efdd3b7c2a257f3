/*
 * Reads raw bytes in order through a cursor, and picks out zero-terminated strings at a given
 * offset without one. The cursor moves only after the length check has passed, so a failed read
 * can be followed by another from the same position.
 */
#include "platform/shell/ByteReader.h"

namespace lorvane::shell {
namespace {

tl::unexpected<Failure> NoStringAt(std::size_t offset, std::size_t size, bool outside) {
  return Failed("string at offset " + std::to_string(offset) +
                (outside ? " lies outside the " : " has no end within the ") +
                std::to_string(size) + " bytes");
}

}  // namespace

tl::unexpected<Failure> ByteReader::PastTheEnd(std::size_t n) const {
  return Failed(std::to_string(n) + " bytes at offset " + std::to_string(pos_) +
                " run past the end of " + std::to_string(bytes_.size()));
}

Result<> ByteReader::Skip(std::size_t n) {
  // Compares with what is left instead of adding n to pos_, a sum that could wrap around for a
  // huge n.
  if (Remaining() < n) return PastTheEnd(n);
  pos_ += n;
  return {};
}

Result<std::span<const std::uint8_t>> ByteReader::Take(std::size_t n) {
  if (Remaining() < n) return PastTheEnd(n);
  auto part = bytes_.subspan(pos_, n);
  pos_ += n;
  return part;
}

Result<std::string> CStringAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset >= bytes.size()) return NoStringAt(offset, bytes.size(), true);
  for (std::size_t end = offset; end < bytes.size(); ++end) {
    if (bytes[end] == 0) return std::string(bytes.begin() + offset, bytes.begin() + end);
  }
  return NoStringAt(offset, bytes.size(), false);
}

Result<std::string> WideStringAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset >= bytes.size()) return NoStringAt(offset, bytes.size(), true);
  // Steps by whole units from offset, so in 41 00 00 42 00 00 the zeros at 1 and 2 do not end the
  // string, but the pair at 4 does.
  for (std::size_t end = offset; end + 1 < bytes.size(); end += 2) {
    if (bytes[end] == 0 && bytes[end + 1] == 0)
      return std::string(bytes.begin() + offset, bytes.begin() + end);
  }
  return NoStringAt(offset, bytes.size(), false);
}

}  // namespace lorvane::shell
