#pragma once
// Rules for key names, value names and key paths: the limits, the GBK character structure
// the text format relies on, and the case-insensitive order of subkeys.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace lorvane::registry {

// Limits, in bytes (the registry's own limits, which count characters, taken as bytes).
// Anything longer is refused, never cut.
inline constexpr std::size_t kMaxKeyNameBytes = 255;            // one key name
inline constexpr std::size_t kMaxKeyDepth = 512;                // key names below a root
inline constexpr std::size_t kMaxValueNameBytes = 16383;        // one value name
inline constexpr std::size_t kMaxValueDataBytes = 1024 * 1024;  // one value's data
inline constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;  // the whole registry file

// Length of the character at s[i]: 2 for a lead byte followed by a valid trail byte, else 1.
// Stricter than plain lead-byte pairing so that a broken lead byte can never swallow the
// quote or backslash that follows it.
std::size_t GbkCharLength(std::string_view s, std::size_t i);

// True when every lead byte of s is followed by a valid trail byte.
bool IsWellFormedGbk(std::string_view s);

// A key name fit to store: 1..255 bytes, well-formed GBK, no backslash character, no NUL,
// CR or LF.
bool IsValidKeyName(std::string_view name);
// A value name fit to store: up to 16383 bytes (empty = the default value), well-formed GBK,
// no NUL, CR or LF.
bool IsValidValueName(std::string_view name);

// Splits a subkey path ("Software\Demo\App") into valid key names at backslash characters.
// An empty path gives no names (the root itself); one trailing backslash is allowed. Fails for
// a path that is not GBK, an empty component, an invalid name or more than kMaxKeyDepth names.
Result<std::vector<std::string>> SplitKeyPath(std::string_view path);

// Three-way comparison ignoring ASCII case (trail bytes never folded): the order of subkeys.
// Zero exactly when text::EqualsNoCase holds.
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace lorvane::registry
