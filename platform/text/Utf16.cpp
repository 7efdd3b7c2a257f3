#include "platform/text/Utf16.h"

#include <cstdint>

#include "platform/text/Converter.h"

namespace lorvane::text {
namespace {

std::uint16_t UnitAt(const char* p) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                    static_cast<unsigned char>(p[1]) << 8);
}

// Bytes of the character that starts at `in`: 4 for a surrogate pair, else 2 (a unit that is
// no character on its own is skipped alone).
std::size_t CharBytes(const char* in, std::size_t left) {
  const bool high = left >= 4 && UnitAt(in) >= 0xD800 && UnitAt(in) <= 0xDBFF;
  return high && UnitAt(in + 2) >= 0xDC00 && UnitAt(in + 2) <= 0xDFFF ? 4 : 2;
}

}  // namespace

std::string GbkToUtf16Le(std::string_view gbk) {
  Converter& cv = ThreadConverter(Direction::GbkToUtf16Le);
  if (!cv.Start()) return {};
  // U+FFFD for each byte that does not start a valid character.
  return cv.ConvertReplacing(gbk, "\xFD\xFF", OneByte);
}

std::string Utf16LeToGbk(std::string_view utf16le) {
  if (utf16le.size() % 2 != 0) utf16le.remove_suffix(1);
  Converter& cv = ThreadConverter(Direction::Utf16LeToGbk);
  if (!cv.Start()) return std::string(utf16le.size() / 2, '?');
  return cv.ConvertReplacing(utf16le, "?", CharBytes);
}

}  // namespace lorvane::text
