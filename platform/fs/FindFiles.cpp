// FindFirstFile/FindNextFile over one folder.
#include <algorithm>

#include "platform/fs/Files.h"
#include "platform/fs/HostNames.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/WildcardMatch.h"
#include "platform/fs/WinPathParts.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

// Names in the order of an NTFS folder: by bytes with ASCII letters folded.
std::string SortKey(std::string_view name) {
  std::string key(name);
  for (std::size_t i = 0; i < key.size(); ++i) {
    // The second byte of a GBK pair can fall in the range of 'A' to 'Z', so it is stepped over;
    // folding it would turn the pair into another character.
    if (text::IsLeadByte(static_cast<unsigned char>(key[i]))) {
      ++i;
    } else if (key[i] >= 'A' && key[i] <= 'Z') {
      key[i] = static_cast<char>(key[i] - 'A' + 'a');
    }
  }
  return key;
}

// Directory iteration leaves out "." and "..", so they are matched against the pattern and looked
// up here.
void AddDotEntries(const std::filesystem::path& folder, std::string_view pattern,
                   std::vector<FoundFile>& found) {
  for (const char* dots : {".", ".."}) {
    if (!MatchesPattern(dots, pattern)) continue;
    if (auto status = HostStatus(folder / dots)) found.push_back({dots, *status});
  }
}

// An error while iterating ends the loop, and the entries gathered until then are returned. An
// entry whose status cannot be read is left out.
std::vector<FoundFile> FolderEntries(const std::filesystem::path& folder,
                                     std::string_view pattern) {
  std::vector<FoundFile> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    // A host name without a GBK form could not be opened by the name we would report.
    const auto name = WinNameOf(it->path().filename().string());
    if (!name || !MatchesPattern(*name, pattern)) continue;
    if (auto status = HostStatus(it->path())) found.push_back({*name, *status});
  }
  std::sort(found.begin(), found.end(), [](const FoundFile& a, const FoundFile& b) {
    return SortKey(a.name) < SortKey(b.name);
  });
  return found;
}

}  // namespace

// Each way to an empty result leaves a last error; for a folder that does not map, ToHostPath has
// recorded it.
std::vector<FoundFile> FindFiles(std::string_view pattern) {
  const std::size_t separator = FindLastSeparator(pattern);
  if (separator == std::string_view::npos || separator + 1 == pattern.size()) {
    SetLastError(kErrorFileNotFound);
    return {};
  }
  // The separator stays with the folder: "C:\*.txt" splits into "C:\" and "*.txt", and IsDriveRoot
  // then sees the root in its full form.
  const std::string_view folderPath = pattern.substr(0, separator + 1);
  const std::string_view namePattern = pattern.substr(separator + 1);
  const auto folder = ToHostPath(folderPath);
  if (!folder) return {};
  const auto status = HostStatus(*folder);
  if (!status || !status->isFolder) {
    SetLastError(kErrorPathNotFound);
    return {};
  }
  std::vector<FoundFile> found;
  // As on NTFS, a drive's root has no "." and ".." entries.
  if (!IsDriveRoot(folderPath)) AddDotEntries(*folder, namePattern, found);
  // The entries are sorted on their own and appended, so the dot entries stay first even before a
  // name such as "-a", whose first byte sorts below '.'.
  auto entries = FolderEntries(*folder, namePattern);
  found.insert(found.end(), std::make_move_iterator(entries.begin()),
               std::make_move_iterator(entries.end()));
  if (found.empty()) SetLastError(kErrorFileNotFound);
  return found;
}

}  // namespace lorvane::fs
