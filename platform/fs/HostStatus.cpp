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

std::optional<ResolvedPath> ResolveHostPath(std::string_view winPath) {
  std::optional<ResolvedPath> resolved;
  try {
    resolved = Machine::Current().Resolve(winPath);
  } catch (const std::exception&) {
    resolved.reset();
  }
  if (!resolved) SetLastError(kErrorPathNotFound);
  return resolved;
}

std::optional<std::filesystem::path> ToHostPath(std::string_view winPath) {
  auto resolved = ResolveHostPath(winPath);
  if (!resolved) return std::nullopt;
  return std::move(resolved->host);
}

bool IsDriveRoot(std::string_view winPath) {
  const auto parts = SplitWinPath(winPath);
  return parts && parts->components.empty();
}

namespace {

constexpr unsigned kMask = STATX_BASIC_STATS | STATX_BTIME;

// sx: what a statx of host without following a link gave.
HostInfo InfoOf(const std::filesystem::path& host, struct statx sx) {
  HostInfo info;
  info.link = S_ISLNK(sx.stx_mode);
  // A link reads with what it points at; a dangling one with its own times.
  bool followed = true;
  if (info.link) {
    struct statx target {};
    followed = ::statx(AT_FDCWD, host.c_str(), 0, kMask, &target) == 0;
    if (followed) sx = target;
  }
  FileStatus& status = info.status;
  status.isFolder = followed && S_ISDIR(sx.stx_mode);
  status.size = status.isFolder || !followed ? 0 : sx.stx_size;
  status.lastWriteTime = ToFileTime(sx.stx_mtime);
  // What a link points at keeps its own attributes; the link reads as a link.
  if (!info.link) info.stored = ReadStoredInfo(host);
  if (info.stored && info.stored->creationTime)
    status.creationTime = *info.stored->creationTime;
  else
    status.creationTime = ToFileTime((sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime);
  status.attributes = info.link ? kAttrReparsePoint | (status.isFolder ? kAttrDirectory : 0)
                                : Attributes(status.isFolder, sx.stx_mode, info.stored);
  info.mode = sx.stx_mode;
  info.owner = sx.stx_uid;
  return info;
}

}  // namespace

std::optional<HostInfo> ReadHostInfo(const std::filesystem::path& host) {
  struct statx sx {};
  if (::statx(AT_FDCWD, host.c_str(), AT_SYMLINK_NOFOLLOW, kMask, &sx) != 0) return std::nullopt;
  return InfoOf(host, sx);
}

std::optional<HostInfo> ReadHostInfo(const ResolvedPath& resolved) {
  if (!resolved.exists) return std::nullopt;
  if (!resolved.seen) return ReadHostInfo(resolved.host);
  return InfoOf(resolved.host, *resolved.seen);
}

std::optional<FileStatus> HostStatus(const std::filesystem::path& host) {
  auto info = ReadHostInfo(host);
  if (!info) return std::nullopt;
  return info->status;
}

std::optional<FileStatus> HostStatus(const ResolvedPath& resolved) {
  auto info = ReadHostInfo(resolved);
  if (!info) return std::nullopt;
  return info->status;
}

// The kept names are an aid: a machine that cannot be opened has none to tell.
template <typename Tell>
void TellMachine(Tell tell) {
  try {
    tell(Machine::Current());
  } catch (const std::exception&) {
  }
}

void NoteCreated(const std::filesystem::path& host) {
  TellMachine([&](const Machine& machine) { machine.NoteCreated(host); });
}

void NoteRemoved(const std::filesystem::path& host) {
  TellMachine([&](const Machine& machine) { machine.NoteRemoved(host); });
}

void NoteRenamed(const std::filesystem::path& from, const std::filesystem::path& to) {
  TellMachine([&](const Machine& machine) { machine.NoteRenamed(from, to); });
}

}  // namespace lorvane::fs
