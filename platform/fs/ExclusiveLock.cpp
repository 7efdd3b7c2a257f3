/*
 * Opens or creates the lock file and blocks in flock, so an object whose constructor returned
 * holds the lock.
 */
#include "platform/fs/ExclusiveLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace lorvane::fs {

ExclusiveLock::ExclusiveLock(const std::filesystem::path& lockFile)
    : fd_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
  if (!fd_.Valid())
    throw std::runtime_error("cannot open " + lockFile.string() + ": " + std::strerror(errno));
  int rc = 0;
  // A signal can end the wait with EINTR before the lock is granted.
  do {
    rc = ::flock(fd_.Get(), LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0)
    throw std::runtime_error("cannot lock " + lockFile.string() + ": " + std::strerror(errno));
}

}  // namespace lorvane::fs
