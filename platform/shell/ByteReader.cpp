#include "platform/shell/ByteReader.h"

namespace lorvane::shell {

bool ByteReader::Skip(std::size_t n) {
  if (Remaining() < n) return false;
  pos_ += n;
  return true;
}

std::optional<std::span<const std::uint8_t>> ByteReader::Take(std::size_t n) {
  if (Remaining() < n) return std::nullopt;
  auto part = bytes_.subspan(pos_, n);
  pos_ += n;
  return part;
}

std::optional<std::string> CStringAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset >= bytes.size()) return std::nullopt;
  for (std::size_t end = offset; end < bytes.size(); ++end) {
    if (bytes[end] == 0) return std::string(bytes.begin() + offset, bytes.begin() + end);
  }
  return std::nullopt;
}

std::optional<std::string> WideStringAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset >= bytes.size()) return std::nullopt;
  for (std::size_t end = offset; end + 1 < bytes.size(); end += 2) {
    if (bytes[end] == 0 && bytes[end + 1] == 0)
      return std::string(bytes.begin() + offset, bytes.begin() + end);
  }
  return std::nullopt;
}

}  // namespace lorvane::shell
