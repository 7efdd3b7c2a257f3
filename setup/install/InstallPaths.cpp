/*
 * Builds the full paths the install uses from a base folder plus text of the script. File entries
 * choose their base by a numeric kind, KIND\path texts by a leading word, and both join the parts
 * through AppendBackslash. TargetPath also creates folders on disk; the rest is string work.
 */
#include "setup/install/InstallPaths.h"

#include "common/PathFolders.h"
#include "platform/text/Gbk.h"

namespace lorvane::setup {
namespace {

void AppendBackslash(std::string& path) {
  if (!text::EndsWithChar(path, '\\')) path.push_back('\\');
}

}  // namespace

const std::string& FolderOfKind(std::int32_t folderKind, const InstallFolders& folders) {
  if (folderKind == kWindowsFolderKind) return folders.windows;
  if (folderKind == kSystemFolderKind) return folders.system;
  return folders.install;
}

std::string ComposeTargetPath(const FileEntry& entry, const InstallFolders& folders) {
  std::string path = FolderOfKind(entry.folderKind, folders);
  AppendBackslash(path);
  if (!entry.subfolder.Empty()) {
    path.append(entry.subfolder.View());
    AppendBackslash(path);
  }
  path.append(entry.name.View());
  return path;
}

std::string TargetPath(FileList& files, std::int32_t index, const InstallFolders& folders,
                       std::string* madeFolder) {
  if (files.Empty()) return {};
  files.Select(index);
  std::string path = ComposeTargetPath(files.Current(), folders);
  const std::size_t slash = text::FindLast(path, '\\');
  // C:\App\bin\a.dll gives C:\App\bin, the form in which madeFolder is compared and stored.
  const std::string_view folder =
      std::string_view(path).substr(0, slash == std::string::npos ? 0 : slash);
  if (madeFolder && !madeFolder->empty() && *madeFolder == folder) return path;
  CreatePathFolders(path);
  if (madeFolder) madeFolder->assign(folder);
  return path;
}

std::string ResolveFolderPath(std::string_view text, const InstallFolders& folders) {
  const std::size_t slash = text::FindFirst(text, '\\');
  // SYSTEM_FOLDER\drv\a.sys splits into SYSTEM_FOLDER and drv\a.sys; an unknown word is dropped,
  // so X\a.exe becomes a.exe in the install folder.
  const std::string_view word = slash == std::string_view::npos ? "" : text.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? text : text.substr(slash + 1);
  std::string path;
  if (word == "WINDOWS_FOLDER") {
    path = folders.windows;
  } else if (word == "SYSTEM_FOLDER") {
    path = folders.system;
  } else {
    path = folders.install;
  }
  AppendBackslash(path);
  path.append(rest);
  return path;
}

}  // namespace lorvane::setup
