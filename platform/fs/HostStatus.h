#pragma once
// What the file functions share: the current machine's host path of a Windows path, and the
// Windows view (attributes, times) of a host file.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/fs/Files.h"
#include "platform/fs/StoredInfo.h"

namespace lorvane::fs {

// Attribute bits SetAttributes keeps (kAttrNormal and kAttrDirectory are never stored).
inline constexpr std::uint32_t kSettableAttributes =
    kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive | 0x0100 /* temporary */ |
    0x1000 /* offline */ | 0x2000 /* not content indexed */;

// Host path through the current machine; nothing (last error: path not found) when the path
// does not map or the machine cannot be opened.
std::optional<std::filesystem::path> ToHostPath(std::string_view winPath);

// The same with whether an entry stands at the host path, from the one look that mapped it.
std::optional<ResolvedPath> ResolveHostPath(std::string_view winPath);

// True for "X:\" and the paths that fold to it.
bool IsDriveRoot(std::string_view winPath);

// What one look at a host file gives, for the functions that go on to change it.
struct HostInfo {
  FileStatus status;                 // a symbolic link as Files.h describes it
  bool link = false;                 // the path itself is a symbolic link
  std::optional<StoredInfo> stored;  // what the file carries; never read through a link
  mode_t mode = 0;                   // of the file, or of what a link points at
  uid_t owner = 0;
};

// Nothing when the file does not exist.
std::optional<HostInfo> ReadHostInfo(const std::filesystem::path& host);
// The same from a resolution, using what it saw of the entry.
std::optional<HostInfo> ReadHostInfo(const ResolvedPath& resolved);
// Status of a host file; a symbolic link as Files.h describes it. Nothing when it does not
// exist.
std::optional<FileStatus> HostStatus(const std::filesystem::path& host);
std::optional<FileStatus> HostStatus(const ResolvedPath& resolved);

// Tell the current machine's kept folder names of a host entry this process has just created
// or removed.
void NoteCreated(const std::filesystem::path& host);
void NoteRemoved(const std::filesystem::path& host);
void NoteRenamed(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace lorvane::fs
