#include "tools/mkpackage/ExtractPath.h"

#include <string>

#include "platform/text/Gbk.h"
#include "tools/mkpackage/ScriptWords.h"

namespace lorvane::mkpackage {

namespace {

// Appends the components of a GBK path; false on a ".." component.
bool AppendComponents(std::string_view gbk, std::filesystem::path& path, bool& any) {
  // In UTF-8 no byte of a multibyte character is below 0x80, so splitting after the
  // conversion cannot cut a character whose trail byte was a backslash in GBK.
  const std::string utf8 = text::GbkToUtf8(gbk);
  std::size_t start = 0;
  while (start <= utf8.size()) {
    std::size_t end = utf8.find_first_of("\\/", start);
    if (end == std::string::npos) end = utf8.size();
    const std::string part = utf8.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      path /= part;
      any = true;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> ExtractPath(const setup::FileEntry& entry) {
  std::filesystem::path path(std::string(WordOf(kFolderKindWords, entry.folderKind)));
  bool inFolder = false;
  bool named = false;
  if (!AppendComponents(entry.subfolder.View(), path, inFolder)) return std::nullopt;
  if (!AppendComponents(entry.name.View(), path, named) || !named) return std::nullopt;
  return path;
}

}  // namespace lorvane::mkpackage
