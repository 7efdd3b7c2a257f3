#pragma once
// The byte scrambler of packages and uninstaller blocks. Each byte is transformed on its own
// with an 8-byte key block: the key's first 8 bytes, padded with blanks; an empty key means
// kDefaultKey.
#include <cstdint>
#include <span>
#include <string_view>

namespace lorvane {

void ScrambleBuffer(std::span<std::uint8_t> buffer, std::string_view key);
void UnscrambleBuffer(std::span<std::uint8_t> buffer, std::string_view key);

}  // namespace lorvane
