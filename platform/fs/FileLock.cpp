/*
 * Takes flock locks with a choice of waiting: one try, a bounded time or without end. Acquire,
 * LockDescriptor and TakeExclusively all go through Lock, which returns an errno value that
 * LockFailure turns into a Failure.
 */
#include "platform/fs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <string>
#include <thread>

namespace lorvane::fs {
namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

// 0 once the lock is held, else the errno of the failure: EWOULDBLOCK when another still
// holds it after the wait. A bounded wait polls rather than blocks, so it needs no signals.
int Lock(int fd, FileLock::Mode mode, FileLock::Wait wait) {
  const int operation = mode == FileLock::Mode::Shared ? LOCK_SH : LOCK_EX;
  // Handled apart because adding Wait::max() to the current time would overflow the clock's range.
  if (wait == FileLock::kWaitForever) {
    while (::flock(fd, operation) != 0)
      if (errno != EINTR) return errno;
    return 0;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(fd, operation | LOCK_NB) != 0) {
    // Saved at once, since the clock and sleep calls below may change errno.
    const int error = errno;
    if (error != EWOULDBLOCK && error != EINTR) return error;
    // Checked after a try, so kNoWait still makes one attempt.
    if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
    if (error == EWOULDBLOCK) std::this_thread::sleep_for(kPollInterval);
  }
  return 0;
}

tl::unexpected<Failure> LockFailure(int error, const std::string& name) {
  // The code travels with the failure: File::Open reads EWOULDBLOCK as a sharing violation and
  // other lock errors as a file system without locks.
  if (error == EWOULDBLOCK) return Failed(name + " is locked by another process", error);
  // Put back for FailedErrno, as later calls may have overwritten it.
  errno = error;
  return FailedErrno("cannot lock " + name);
}

}  // namespace

Result<FileLock> FileLock::Acquire(const std::filesystem::path& lockFile, Mode mode, Wait wait) {
  UniqueFd fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (!fd.Valid()) return FailedErrno("cannot open lock file " + lockFile.string());
  if (const int error = Lock(fd.Get(), mode, wait); error != 0)
    return LockFailure(error, lockFile.string());
  return FileLock(std::move(fd));
}

Result<void> FileLock::LockDescriptor(int fd, Mode mode, Wait wait) {
  if (const int error = Lock(fd, mode, wait); error != 0)
    return LockFailure(error, "descriptor " + std::to_string(fd));
  return {};
}

Result<UniqueFd> TakeExclusively(const std::filesystem::path& host) {
  UniqueFd fd(::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!fd.Valid()) return fd;
  if (auto locked =
          FileLock::LockDescriptor(fd.Get(), FileLock::Mode::Exclusive, FileLock::kNoWait);
      !locked)
    return tl::unexpected(std::move(locked.error()));
  return fd;
}

}  // namespace lorvane::fs
