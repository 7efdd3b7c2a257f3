/*
 * Cuts Windows paths at their backslashes and builds a relative path from the components that two
 * of them share.
 */
#include "platform/shell/RelativePath.h"

#include "platform/text/Gbk.h"

namespace lorvane::shell {

// The parts are views into path, so its text must outlive them.
std::vector<std::string_view> SplitWinPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = text::FindFirst(path, '\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string_view ParentWinPath(std::string_view path) {
  const std::size_t slash = text::FindLast(path, '\\');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

std::optional<std::string> RelativeWinPath(std::string_view folder, std::string_view target) {
  const auto from = SplitWinPath(folder);
  const auto to = SplitWinPath(target);
  if (from.empty() || to.empty() || !text::EqualsNoCase(from[0], to[0])) return std::nullopt;
  std::size_t common = 1;
  while (common < from.size() && common < to.size() && text::EqualsNoCase(from[common], to[common]))
    ++common;
  std::string rel;
  // From C:\App to C:\App\a.txt the whole folder is shared, giving ".\a.txt". From C:\App\bin two
  // components are shared and one is left over, giving "..\a.txt".
  if (common == from.size()) rel = ".\\";
  for (std::size_t i = common; i < from.size(); ++i) rel += "..\\";
  // No backslash follows the last component, even if target ended in one.
  for (std::size_t i = common; i < to.size(); ++i) {
    rel += to[i];
    if (i + 1 < to.size()) rel += '\\';
  }
  return rel;
}

}  // namespace lorvane::shell
