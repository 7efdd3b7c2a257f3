#include "vevove/ProgramGroup.h"

#include "platform/shell/SpecialFolders.h"
#include "platform/text/Gbk.h"

namespace lorvane::vevove {
namespace {

// Strictly below programs (which ends with a backslash).
bool Below(std::string_view folder, std::string_view programs) {
  return folder.size() >= programs.size() && folder.substr(0, programs.size()) == programs;
}

}  // namespace

std::string LowerPath(std::string_view path) {
  std::string lower(path);
  for (std::size_t i = 0; i < lower.size(); ++i) {
    if (text::IsLeadByte(static_cast<unsigned char>(lower[i])))
      ++i;
    else if (lower[i] >= 'A' && lower[i] <= 'Z')
      lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
  }
  return lower;
}

std::string ProgramsFolderForWalk() {
  std::string programs = shell::SpecialFolderPath(shell::kCsidlPrograms).value_or(std::string());
  if (!text::EndsWithChar(programs, '\\')) programs += '\\';
  return LowerPath(programs);
}

std::optional<std::string> ProgramGroupOf(const std::vector<std::string>& shortcuts,
                                          std::string_view programs) {
  for (const std::string& shortcut : shortcuts) {
    const std::string lower = LowerPath(shortcut);
    if (lower.find(programs) == std::string::npos) continue;
    return lower.substr(0, text::FindLast(lower, '\\') + 1);
  }
  return std::nullopt;
}

std::vector<std::string> GroupFolders(std::string_view group, std::string_view programs) {
  std::vector<std::string> folders;
  if (group == programs || group.empty()) return folders;
  std::string folder(group);
  if (text::EndsWithChar(folder, '\\')) folder.pop_back();
  folders.push_back(folder);
  // Parents are taken only while the folder, with its backslash, lies inside programs.
  while (true) {
    const std::size_t slash = text::FindLast(folder, '\\');
    if (slash == std::string::npos) break;
    folder.resize(slash);
    if (!Below(folder + '\\', programs) || folder.size() + 1 == programs.size()) break;
    folders.push_back(folder);
  }
  return folders;
}

}  // namespace lorvane::vevove
