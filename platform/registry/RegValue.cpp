/*
 * Converts between a 32-bit number and the four bytes a dword value stores, lowest first:
 * 0x12345678 is kept as 78 56 34 12.
 */
#include "platform/registry/RegValue.h"

namespace lorvane::registry {

std::optional<std::uint32_t> RegValue::Dword() const {
  if (type != kRegDword || data.size() != 4) return std::nullopt;
  std::uint32_t number = 0;
  // Starts at the highest byte, which the later shifts carry to the top.
  for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(data[i]);
  return number;
}

RegValue RegValue::MakeDword(std::string name, std::uint32_t number) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
  return RegValue{std::move(name), kRegDword, std::move(bytes)};
}

}  // namespace lorvane::registry
