#include "common/Scrambler.h"

#include <cstddef>

#include "common/Keys.h"

namespace lorvane {
namespace {

// Every byte meets each of the 8 key-block bytes once, so the XORs fold into one byte.
std::uint8_t FoldedKey(std::string_view key) {
  key = key.substr(0, key.find('\0'));
  if (key.empty()) key = kDefaultKey;
  std::uint8_t folded = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    folded ^= i < key.size() ? static_cast<std::uint8_t>(key[i]) : std::uint8_t{0x20};
  }
  return folded;
}

std::uint8_t Negate(std::uint8_t b) { return static_cast<std::uint8_t>(256 - b); }

}  // namespace

void ScrambleBuffer(std::span<std::uint8_t> buffer, std::string_view key) {
  const std::uint8_t folded = FoldedKey(key);
  for (std::uint8_t& b : buffer) b = Negate(b ^ folded);
}

void UnscrambleBuffer(std::span<std::uint8_t> buffer, std::string_view key) {
  const std::uint8_t folded = FoldedKey(key);
  for (std::uint8_t& b : buffer) b = Negate(b) ^ folded;
}

}  // namespace lorvane
