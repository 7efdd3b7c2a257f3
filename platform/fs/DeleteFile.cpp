// DeleteFile: refused for folders, read-only files and files that a process holds.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/Files.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {

bool DeleteFile(std::string_view path) {
  const auto host = ToHostPath(path);
  if (!host) return false;
  struct stat st{};
  if (::lstat(host->c_str(), &st) != 0) return Fail();
  if (S_ISDIR(st.st_mode)) return Fail(kErrorAccessDenied);
  // A symbolic link is removed itself, whatever it points to.
  if (!S_ISLNK(st.st_mode)) {
    if (!(st.st_mode & S_IWUSR)) return Fail(kErrorAccessDenied);
    // Every open File and every running program of the layer holds a shared lock; the exclusive
    // lock is kept until the name is gone, so no one takes the file in between.
    UniqueFd fd(::open(host->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.Valid() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
      return Fail(errno == EWOULDBLOCK ? kErrorSharingViolation : ErrorFromErrno(errno));
    if (::unlink(host->c_str()) != 0) return Fail();
    NoteRemoved(*host);
    return true;
  }
  if (::unlink(host->c_str()) != 0) return Fail();
  NoteRemoved(*host);
  return true;
}

}  // namespace lorvane::fs
