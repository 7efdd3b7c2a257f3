/*
 * Deletes a folder tree depth first without stepping through symbolic links, and lists the files
 * and links below a folder. RemoveTree checks the root, and RemoveContent empties it and calls
 * itself for subfolders. The first file or link that cannot be deleted travels back up through
 * every level as Stopped.
 */
#include "vevove/TreeRemoval.h"

#include "platform/fs/Files.h"
#include "platform/fs/LinkFreeRemover.h"

namespace lorvane::vevove {
namespace {

using Outcome = TreeRemovalResult::Outcome;

bool IsDots(const std::string& name) { return name == "." || name == ".."; }
bool IsLink(const fs::FileStatus& status) {
  return (status.attributes & fs::kAttrReparsePoint) != 0;
}

// Reads the last error, so call it directly after the failed call, before another file call can
// replace it.
TreeRemovalResult Stop(std::string path) {
  return {Outcome::Stopped, std::move(path), fs::LastError()};
}

TreeRemovalResult RemoveLink(const std::string& path, const fs::FileStatus& status) {
  const bool removed = status.isFolder ? fs::RemoveFolder(path) : fs::DeleteFile(path);
  return removed ? TreeRemovalResult{} : Stop(path);
}

TreeRemovalResult RemoveContent(const std::string& folder) {
  for (const fs::FoundFile& found : fs::FindFiles(folder + "\\*.*")) {
    if (IsDots(found.name)) continue;
    const std::string path = folder + '\\' + found.name;
    // Tested before isFolder, because a link to a folder is a folder too, and walking it would
    // delete files outside the tree.
    if (IsLink(found.status)) {
      if (auto result = RemoveLink(path, found.status); result.outcome != Outcome::Removed)
        return result;
    } else if (found.status.isFolder) {
      fs::SetAttributes(path, fs::kAttrDirectory | fs::kAttrNormal);
      // An empty folder goes at once; a filled one is emptied first and tried again below.
      if (fs::RemoveFolder(path)) continue;
      if (auto result = RemoveContent(path); result.outcome != Outcome::Removed) return result;
      fs::RemoveFolder(path);
    } else {
      fs::SetAttributes(path, fs::kAttrNormal);
      if (!fs::DeleteFile(path)) return Stop(path);
    }
  }
  return {};
}

void AddFilesBelow(const std::string& folder, std::vector<std::string>& files) {
  for (const fs::FoundFile& found : fs::FindFiles(folder + "\\*.*")) {
    if (IsDots(found.name)) continue;
    const std::string path = folder + '\\' + found.name;
    if (found.status.isFolder && !IsLink(found.status))
      AddFilesBelow(path, files);
    else
      files.push_back(path);
  }
}

}  // namespace

TreeRemovalResult RemoveTree(std::string_view folderView,
                             const ProtectedFolders& protectedFolders) {
  const std::string folder(folderView);
  // Comes before any change of attributes, so a kept folder stays exactly as it was.
  if (protectedFolders.Covers(folder) || fs::ReachedThroughLink(folder))
    return {Outcome::Kept, {}, 0};
  const auto status = fs::GetStatus(folder);
  if (status && IsLink(*status)) return RemoveLink(folder, *status);
  fs::SetAttributes(folder, fs::kAttrNormal);
  if (auto result = RemoveContent(folder); result.outcome != Outcome::Removed) return result;
  fs::RemoveFolder(folder);
  return {};
}

std::vector<std::string> FilesBelow(std::string_view folder) {
  std::vector<std::string> files;
  AddFilesBelow(std::string(folder), files);
  return files;
}

}  // namespace lorvane::vevove
