#pragma once
// Matching of file names against FindFirstFile patterns.
#include <string_view>

namespace lorvane::fs {

// True when a GBK name matches a pattern of * (any characters) and ? (one character), letters
// compared ignoring ASCII case. As on Windows, "*.*" matches every name, and a pattern ending
// in ".*" or "." also matches the same name without an extension.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace lorvane::fs
