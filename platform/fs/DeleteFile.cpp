// DeleteFile: refused for folders, read-only files and files that a process holds.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/Files.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/StoredInfo.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {
namespace {

// Every open File and every running program of the layer holds a shared lock; the exclusive
// lock is kept in held until the name is gone, so no one takes the file in between.
bool TakeExclusively(const std::filesystem::path& host, UniqueFd& held) {
  held = UniqueFd(::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (held.Valid() && ::flock(held.Get(), LOCK_EX | LOCK_NB) != 0)
    return Fail(errno == EWOULDBLOCK ? kErrorSharingViolation : ErrorFromErrno(errno));
  return true;
}

bool Unlink(const std::filesystem::path& host) {
  if (::unlink(host.c_str()) != 0) return Fail();
  NoteRemoved(host);
  return true;
}

// mode: of the entry itself, a link not followed.
bool DeleteEntry(const std::filesystem::path& host, mode_t mode) {
  if (S_ISDIR(mode)) return Fail(kErrorAccessDenied);
  // A symbolic link is removed itself, whatever it points to.
  if (S_ISLNK(mode)) return Unlink(host);
  if (!(mode & S_IWUSR)) return Fail(kErrorAccessDenied);
  UniqueFd held;
  return TakeExclusively(host, held) && Unlink(host);
}

uid_t OwnUser() {
  static const uid_t user = ::geteuid();
  return user;
}

// A plain file of our own with one name, which may be written: the attributes are reset
// through the descriptor that also takes the file for its deletion.
bool IsPlainOwnFile(const struct statx& seen) {
  return S_ISREG(seen.stx_mode) && (seen.stx_mode & S_IWUSR) && seen.stx_nlink == 1 &&
         seen.stx_uid == OwnUser();
}

// SetAttributes(path, kAttrNormal) of a plain writable file, through held when it is open:
// no stored bits, the creation time kept (read-only is the host write bit, which it has).
void ResetStoredBits(const UniqueFd& held, std::string_view path) {
  if (!held.Valid()) {
    SetAttributes(path, kAttrNormal);
    return;
  }
  StoredInfo info = ReadStoredInfo(held.Get()).value_or(StoredInfo{});
  if (info.attributes == 0) return;
  info.attributes = 0;
  WriteStoredInfo(held.Get(), info);
}

}  // namespace

bool DeleteFile(std::string_view path) {
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return false;
  if (resolved->seen) return DeleteEntry(resolved->host, resolved->seen->stx_mode);
  struct stat st{};
  if (::lstat(resolved->host.c_str(), &st) != 0) return Fail();
  return DeleteEntry(resolved->host, st.st_mode);
}

bool ResetAndDeleteFile(std::string_view path, std::uint64_t& size) {
  size = 0;
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return false;
  if (!resolved->seen || !IsPlainOwnFile(*resolved->seen)) {
    SetAttributes(path, kAttrNormal);
    if (const auto status = GetStatus(path); status && !status->isFolder) size = status->size;
    return DeleteFile(path);
  }
  const std::filesystem::path& host = resolved->host;
  size = resolved->seen->stx_size;
  // A deleted file keeps no attributes: the reset is written to the file only when it stays,
  // which leaves on the disk what the two calls leave.
  UniqueFd held;
  if (TakeExclusively(host, held) && Unlink(host)) return true;
  const std::uint32_t error = LastError();
  ResetStoredBits(held, path);
  return Fail(error);
}

}  // namespace lorvane::fs
