/*
 * Lists drives, folders and files as the fs layer reports them, and cuts Windows paths into parts
 * and joins them again. SubFolders and FilesMatching build the search path with JoinPath and sort
 * with LessNoCase. ParentPath is SplitPath without the last part, put together again by JoinPath.
 */
#include "platform/ui/MachineBrowse.h"

#include <algorithm>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

namespace lorvane::ui {

namespace {

std::string_view TypeWord(fs::DriveType type) {
  switch (type) {
    case fs::DriveType::Removable:
      return "可移动磁盘";
    case fs::DriveType::Remote:
      return "网络驱动器";
    case fs::DriveType::CdRom:
      return "CD 驱动器";
    case fs::DriveType::RamDisk:
      return "RAM 磁盘";
    default:
      return "本地磁盘";
  }
}

bool LessNoCase(const std::string& a, const std::string& b) {
  auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return fold(x) < fold(y); });
}

}  // namespace

std::vector<DriveEntry> MachineDrives() {
  std::vector<DriveEntry> drives;
  for (const auto& [letter, drive] : fs::Machine::Current().Drives()) {
    std::string root = std::string(1, letter) + ":\\";
    std::string label = text::Sys(TypeWord(drive.type)) + " (" + std::string(1, letter) + ":)";
    drives.push_back({root, label});
  }
  return drives;
}

std::vector<std::string> SubFolders(std::string_view folder) {
  std::vector<std::string> names;
  for (const auto& found : fs::FindFiles(JoinPath(folder, "*.*"))) {
    // The dot entries are the folder itself and its parent; a tree that followed them would never
    // end.
    if (!found.status.isFolder || found.name == "." || found.name == "..") continue;
    names.push_back(found.name);
  }
  std::sort(names.begin(), names.end(), LessNoCase);
  return names;
}

std::vector<std::string> FilesMatching(std::string_view folder, std::string_view patterns) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= patterns.size()) {
    // The min turns a missing semicolon into the end of the list; npos plus 1 would wrap to 0 and
    // start over. For "*.mdb;*.txt" the pieces are 0 to 5 and 6 to 11, then start is 12 and the
    // loop ends.
    std::size_t end = std::min(patterns.find(';', start), patterns.size());
    std::string_view pattern = patterns.substr(start, end - start);
    if (!pattern.empty()) {
      // A file that fits two patterns is listed once.
      for (const auto& found : fs::FindFiles(JoinPath(folder, pattern)))
        if (!found.status.isFolder &&
            std::find(names.begin(), names.end(), found.name) == names.end())
          names.push_back(found.name);
    }
    start = end + 1;
  }
  std::sort(names.begin(), names.end(), LessNoCase);
  return names;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // The second byte of a GBK character can be 0x5C, the backslash's own code, so the last byte
  // alone does not show that a path ends in a separator.
  if (!text::EndsWithChar(path, '\\')) path += '\\';
  return path + std::string(name);
}

std::vector<std::string> SplitPath(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return {};
  std::vector<std::string> parts{std::string(path.substr(0, 2)) + "\\"};
  parts[0][0] =
      static_cast<char>(parts[0][0] >= 'a' && parts[0][0] <= 'z' ? parts[0][0] - 32 : parts[0][0]);
  std::size_t pos = 2;
  while (pos < path.size()) {
    std::size_t next = text::FindFirst(path, '\\', pos);
    if (next == std::string_view::npos) next = path.size();
    // Empty pieces are skipped, so a doubled or final backslash adds no part.
    if (next > pos) parts.emplace_back(path.substr(pos, next - pos));
    pos = next + 1;
  }
  return parts;
}

std::string ParentPath(std::string_view path) {
  auto parts = SplitPath(path);
  // A drive root is its own parent; a path without a drive gives an empty string.
  if (parts.size() <= 1) return parts.empty() ? std::string() : parts[0];
  std::string parent = parts[0];
  for (std::size_t i = 1; i + 1 < parts.size(); ++i) parent = JoinPath(parent, parts[i]);
  return parent;
}

}  // namespace lorvane::ui
