#pragma once
// An absolute Windows path taken apart: its drive letter and its folded components.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace lorvane::fs {

struct WinPathParts {
  char drive = 'C';                     // upper case
  std::vector<std::string> components;  // GBK, without "." and ".."; empty for the drive root
};

// Splits "X:\a\b" (either separator; trail bytes of double-byte characters never separate).
// Empty components and "." are dropped, ".." removes the component before it and stops at the
// root. Fails for a path without "X:" and a separator, or one that holds a NUL byte.
Result<WinPathParts> SplitWinPath(std::string_view path);

// True for "\" and "/" standing at a character boundary.
constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Position of the last separator of a GBK path, or npos.
std::size_t FindLastSeparator(std::string_view path);

}  // namespace lorvane::fs
