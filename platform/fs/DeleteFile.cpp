// DeleteFile: refused for folders, read-only files and files that a process holds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/FileLock.h"
#include "platform/fs/Files.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {
namespace {

// Every open File and every running program of the layer holds a shared lock; the exclusive
// lock is kept in held until the name is gone, so no one takes the file in between.
bool TakeExclusively(const std::filesystem::path& host, UniqueFd& held) {
  held = UniqueFd(::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!held.Valid()) return true;
  const auto locked =
      FileLock::LockDescriptor(held.Get(), FileLock::Mode::Exclusive, FileLock::kNoWait);
  return locked || Fail(locked.error());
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

}  // namespace

bool DeleteFile(std::string_view path) {
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return false;
  if (resolved->seen) return DeleteEntry(resolved->host, resolved->seen->stx_mode);
  struct stat st {};
  if (::lstat(resolved->host.c_str(), &st) != 0) return Fail();
  return DeleteEntry(resolved->host, st.st_mode);
}

}  // namespace lorvane::fs
