/*
 * Decides whether a GBK name fits a Windows file pattern. Both texts are first cut into whole
 * characters, so a trail byte is never taken for a wildcard or half a letter; Glob then matches
 * them, and MatchesPattern adds the Windows rules for names without a dot.
 */
#include "platform/fs/WildcardMatch.h"

#include <vector>

#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

// The characters of a GBK text, each one or two bytes.
std::vector<std::string_view> Characters(std::string_view s) {
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t length = text::CharLength(s, i);
    chars.push_back(s.substr(i, length));
    i += length;
  }
  return chars;
}

bool SameCharacter(std::string_view a, std::string_view b) { return text::EqualsNoCase(a, b); }

// Classic wildcard matching with backtracking to the last *, over characters.
bool Glob(std::string_view nameText, std::string_view patternText) {
  // For "abcc" and "a*c" the star first takes nothing, then "b"; the c matches too early with one
  // character left, so the star grows to "bc" and the last c fits.
  const auto name = Characters(nameText);
  const auto pattern = Characters(patternText);
  std::size_t n = 0, p = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == "*") {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == "?" || SameCharacter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // Only the latest star is retried, one character longer each time; earlier stars need no
      // second try.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == "*") ++p;
  return p == pattern.size();
}

bool HasDot(std::string_view name) { return text::FindFirst(name, '.') != std::string_view::npos; }

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  if (Glob(name, pattern)) return true;
  // "README" fails against "README.*" above but matches once the ending is cut off; a name with a
  // dot gets no such second try.
  if (HasDot(name)) return false;
  if (pattern.ends_with(".*")) return Glob(name, pattern.substr(0, pattern.size() - 2));
  if (pattern.ends_with('.')) return Glob(name, pattern.substr(0, pattern.size() - 1));
  return false;
}

}  // namespace lorvane::fs
