#pragma once
// Lenient decimal numbers of scripts, trailers and font descriptions: optional leading
// blanks, an optional sign, then digits; parsing stops at the first other byte and no digits
// give 0. A value beyond the 32-bit range is clamped to INT32_MIN or INT32_MAX, so a huge
// number never turns into a small one.
#include <cstdint>
#include <string_view>

namespace lorvane {

std::int32_t ParseDecimal(std::string_view text);

}  // namespace lorvane
