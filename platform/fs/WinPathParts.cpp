/*
 * Takes absolute Windows paths apart by walking them one GBK character at a time. The walk has to
 * run forward from the start, because the second byte of a double-byte character can equal a
 * backslash and only the lead byte before it tells them apart.
 */
#include "platform/fs/WinPathParts.h"

#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

void AddComponent(std::vector<std::string>& components, std::string_view component) {
  if (component.empty() || component == ".") return;
  if (component == "..") {
    if (!components.empty()) components.pop_back();
    return;
  }
  components.emplace_back(component);
}

}  // namespace

Result<WinPathParts> SplitWinPath(std::string_view path) {
  if (path.size() < 3 || !IsAsciiLetter(path[0]) || path[1] != ':' || !IsSeparator(path[2]))
    return Failed("not an absolute drive path");
  // A NUL would cut short any C string made from a component.
  if (path.find('\0') != std::string_view::npos) return Failed("a NUL byte in the path");
  WinPathParts parts;
  parts.drive = Upper(path[0]);
  // "c:/a//..\b" gives drive C and the single component "b": the empty part is dropped and ".."
  // takes "a" away.
  std::size_t start = 3;
  for (std::size_t i = 3; i < path.size(); i += text::CharLength(path, i)) {
    if (!IsSeparator(path[i])) continue;
    AddComponent(parts.components, path.substr(start, i - start));
    start = i + 1;
  }
  // The last component has no separator after it; after a trailing separator this is empty and is
  // dropped.
  AddComponent(parts.components, path.substr(start));
  return parts;
}

std::size_t FindLastSeparator(std::string_view path) {
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < path.size(); i += text::CharLength(path, i)) {
    if (IsSeparator(path[i])) found = i;
  }
  return found;
}

}  // namespace lorvane::fs
