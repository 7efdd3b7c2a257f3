/*
 * Defines how bytes group into GBK characters and builds the name checks, path splitting and
 * subkey order on that grouping. Scans step by GbkCharLength, so a trail byte that looks like an
 * ASCII letter is not treated as one. Path splitting applies the key name rule to each component,
 * so its callers get names that are ready to store.
 */
#include "platform/registry/RegNames.h"

#include "platform/text/Gbk.h"

namespace lorvane::registry {
namespace {

bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

bool HasLineBreakOrNul(std::string_view s) {
  // The explicit length keeps the NUL in the set; without it the literal would end at its first
  // byte.
  return s.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos;
}

// Upper-cases the ASCII letters that stand as characters of their own.
std::string FoldCase(std::string_view s) {
  std::string folded(s);
  for (std::size_t i = 0; i < folded.size();) {
    std::size_t len = GbkCharLength(folded, i);
    // Trail bytes can lie in the range of 'a' to 'z'; folding one would turn it into a different
    // character.
    if (len == 1 && folded[i] >= 'a' && folded[i] <= 'z')
      folded[i] = static_cast<char>(folded[i] - 32);
    i += len;
  }
  return folded;
}

}  // namespace

std::size_t GbkCharLength(std::string_view s, std::size_t i) {
  if (i + 1 < s.size() && text::IsLeadByte(static_cast<unsigned char>(s[i])) &&
      IsTrailByte(static_cast<unsigned char>(s[i + 1])))
    return 2;
  return 1;
}

bool IsWellFormedGbk(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t len = GbkCharLength(s, i);
    if (len == 1 && text::IsLeadByte(static_cast<unsigned char>(s[i]))) return false;
    i += len;
  }
  return true;
}

bool IsValidKeyName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxKeyNameBytes && IsWellFormedGbk(name) &&
         !HasLineBreakOrNul(name) && text::FindFirst(name, '\\') == std::string_view::npos;
}

bool IsValidValueName(std::string_view name) {
  return name.size() <= kMaxValueNameBytes && IsWellFormedGbk(name) && !HasLineBreakOrNul(name);
}

Result<std::vector<std::string>> SplitKeyPath(std::string_view path) {
  std::vector<std::string> names;
  if (path.empty()) return names;
  if (!IsWellFormedGbk(path)) return Failed("the key path is not GBK text");
  // Only one backslash is dropped: "A\" gives "A", while a path that is just "\" leaves an empty
  // name and fails below.
  if (text::EndsWithChar(path, '\\')) path.remove_suffix(1);
  std::size_t start = 0;
  while (true) {
    std::size_t end = text::FindFirst(path, '\\', start);
    std::string_view name =
        path.substr(start, end == std::string_view::npos ? path.size() - start : end - start);
    if (names.size() == kMaxKeyDepth)
      return Failed("more than " + std::to_string(kMaxKeyDepth) + " key names");
    if (!IsValidKeyName(name)) return Failed("invalid key name");
    names.emplace_back(name);
    if (end == std::string_view::npos) return names;
    start = end + 1;
  }
}

int CompareNoCase(std::string_view a, std::string_view b) {
  // Folding to upper case affects the order too: '_' (0x5F) sorts after 'B' (0x42), so "a_"
  // follows "ab".
  int c = FoldCase(a).compare(FoldCase(b));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace lorvane::registry
