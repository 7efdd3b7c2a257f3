/*
 * Converts whole texts between GBK and UTF-8 and scans GBK bytes without mistaking a trail byte
 * for an ASCII character. The conversions return pure ASCII as it is and otherwise start this
 * thread's converter for the direction before using it. The scans walk from the start of the text
 * by CharLength, because a byte's role depends on the bytes before it.
 */
#include "Gbk.h"

#include "platform/text/Converter.h"

namespace lorvane::text {
namespace {

// Code page 936 and UTF-8 both write ASCII as itself, so such a text needs no converter.
bool IsAscii(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  Converter& cv = ThreadConverter(Direction::GbkToUtf8);
  // Without a converter the bytes come back unconverted.
  if (!cv.Start()) return std::string(gbk);
  // U+FFFD for each byte that does not start a valid character.
  return cv.ConvertReplacing(gbk, "\xEF\xBF\xBD", OneByte);
}

Result<std::string> TryUtf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  Converter& cv = ThreadConverter(Direction::Utf8ToGbk);
  if (!cv.Start()) return FailedErrno("no UTF-8 to GBK converter");
  const char* in = utf8.data();
  std::size_t left = utf8.size();
  if (!cv.Run(in, left, out)) {
    // Run left `in` at the sequence that failed, so the difference is its byte offset.
    return Failed("byte " + std::to_string(in - utf8.data()) +
                  " starts no UTF-8 character with a GBK form");
  }
  return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  Converter& cv = ThreadConverter(Direction::Utf8ToGbk);
  if (!cv.Start()) return std::string(utf8);
  // One '?' for the whole UTF-8 sequence that failed: its lead byte and continuation bytes.
  return cv.ConvertReplacing(utf8, "?", [](const char* in, std::size_t left) {
    // For F0 9F 98 80, n grows from 1 to 4 over the three continuation bytes, and one '?' replaces
    // all four.
    std::size_t n = 1;
    while (n < left && (static_cast<unsigned char>(in[n]) & 0xC0) == 0x80) ++n;
    return n;
  });
}

std::size_t FindFirst(std::string_view s, char c, std::size_t from) {
  // The walk starts at 0 even when from is larger, to stay on character boundaries. In the bytes
  // 81 5C 5C a search for a backslash gives 2, since the 5C at 1 is a trail byte.
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) {
    if (i >= from && s[i] == c) return i;
  }
  return std::string_view::npos;
}

std::size_t FindLast(std::string_view s, char c) {
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) {
    if (s[i] == c) found = i;
  }
  return found;
}

bool EndsWithChar(std::string_view s, char c) {
  // The empty check matters: for an empty text both FindLast and size() - 1 give npos and would
  // compare equal.
  return !s.empty() && FindLast(s, c) == s.size() - 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto fold = [](unsigned char ch) { return ch >= 'A' && ch <= 'Z' ? ch + 32 : ch; };
  for (std::size_t i = 0; i < a.size();) {
    // The width is read from a alone. The sizes are equal, so b[i + 1] is in range, and bytes that
    // match keep both texts on the same character boundaries.
    std::size_t len = CharLength(a, i);
    if (len == 2) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
    } else if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i]))) {
      return false;
    }
    i += len;
  }
  return true;
}

std::string FoldCase(std::string_view s) {
  std::string folded(s);
  // Folding in place is sound because it changes just single-byte letters, which leaves the
  // character widths as they were.
  for (std::size_t i = 0; i < folded.size(); i += CharLength(folded, i)) {
    const auto byte = static_cast<unsigned char>(folded[i]);
    if (byte >= 'A' && byte <= 'Z') folded[i] = static_cast<char>(byte + ('a' - 'A'));
  }
  return folded;
}

}  // namespace lorvane::text
