#pragma once
// GBK text to and from UTF-16LE bytes, for the Unicode strings of binary formats such as shell
// links.
#include <string>
#include <string_view>

namespace lorvane::text {

// UTF-16LE bytes of a GBK text; a byte that starts no GBK character becomes U+FFFD.
std::string GbkToUtf16Le(std::string_view gbk);

// GBK text of UTF-16LE bytes (an odd last byte is dropped). A unit that is not part of a valid
// character, or a character without a GBK form, becomes '?'.
std::string Utf16LeToGbk(std::string_view utf16le);

}  // namespace lorvane::text
