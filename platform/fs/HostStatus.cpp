#include "platform/fs/HostStatus.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/fs/FileTimes.h"
#include "platform/fs/LastError.h"
#include "platform/fs/StoredInfo.h"
#include "platform/fs/WinPathParts.h"

namespace lorvane::fs {
namespace {

FileTime ToFileTime(const statx_timestamp& time) {
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(time.tv_sec);
  ts.tv_nsec = static_cast<long>(time.tv_nsec);
  return fs::ToFileTime(ts);
}

// Read-only of a file is its host write bit; the other bits come from what the file carries.
std::uint32_t Attributes(bool folder, mode_t mode, const std::optional<StoredInfo>& stored) {
  std::uint32_t attributes = stored ? stored->attributes & kSettableAttributes : 0;
  if (folder) return attributes | kAttrDirectory;
  attributes &= ~kAttrReadOnly;
  if (!(mode & S_IWUSR)) attributes |= kAttrReadOnly;
  return attributes == 0 ? kAttrNormal : attributes;
}

}  // namespace

std::optional<std::filesystem::path> ToHostPath(std::string_view winPath) {
  std::optional<std::filesystem::path> host;
  try {
    host = Machine::Current().HostPath(winPath);
  } catch (const std::exception&) {
    host.reset();
  }
  if (!host) SetLastError(kErrorPathNotFound);
  return host;
}

bool IsDriveRoot(std::string_view winPath) {
  const auto parts = SplitWinPath(winPath);
  return parts && parts->components.empty();
}

std::optional<FileStatus> HostStatus(const std::filesystem::path& host) {
  struct statx sx{};
  if (::statx(AT_FDCWD, host.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
    return std::nullopt;
  const auto stored = ReadStoredInfo(host);
  FileStatus status;
  status.isFolder = S_ISDIR(sx.stx_mode);
  status.size = status.isFolder ? 0 : sx.stx_size;
  status.lastWriteTime = ToFileTime(sx.stx_mtime);
  if (stored && stored->creationTime)
    status.creationTime = *stored->creationTime;
  else
    status.creationTime = ToFileTime((sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime);
  status.attributes = Attributes(status.isFolder, sx.stx_mode, stored);
  return status;
}

}  // namespace lorvane::fs
