#pragma once
// Advisory locks (flock), shared or exclusive. A FileLock holds one on a lock file until it is
// destroyed; the lock file is never replaced, so the lock stays valid while the file it guards
// is renamed over. LockDescriptor takes one on a descriptor its owner keeps, for a file held
// while it is open. The kernel lets go of a lock when the last descriptor of its open file
// closes, so a process that dies releases its locks.
#include <chrono>
#include <filesystem>

#include "platform/base/Result.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {

class FileLock {
 public:
  enum class Mode { Shared, Exclusive };
  // How long a lock held by another is waited for: once tried, a time, or until it goes.
  using Wait = std::chrono::milliseconds;
  static constexpr Wait kNoWait{0};
  static constexpr Wait kWaitForever = Wait::max();

  // Opens lockFile, creating it when missing, and takes the lock. A lock still held by another
  // when the wait is over fails with EWOULDBLOCK.
  static Result<FileLock> Acquire(const std::filesystem::path& lockFile, Mode mode, Wait wait);
  // The same on an open descriptor; the lock lasts until the descriptor is closed.
  static Result<void> LockDescriptor(int fd, Mode mode, Wait wait);

 private:
  explicit FileLock(UniqueFd fd) : fd_(std::move(fd)) {}

  UniqueFd fd_;  // closing it releases the lock
};

// A file taken for a change that no holder may see: host opened without following a link or
// waiting on a pipe, and locked exclusively without waiting, which every open File and running
// program of the layer (each holding a shared lock) refuses. The lock lasts while the
// descriptor stays open; the descriptor is invalid when nothing could be opened there. Fails
// when another holds the file (EWOULDBLOCK) or the lock cannot be taken.
Result<UniqueFd> TakeExclusively(const std::filesystem::path& host);

}  // namespace lorvane::fs
