/*
 * Takes a flock on a lock file by trying, sleeping and trying again until a deadline. The FileLock
 * object owns the descriptor, and the lock lasts as long as that descriptor stays open; moving the
 * object hands both on.
 */
#include "platform/registry/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace lorvane::registry {
namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

}  // namespace

std::optional<FileLock> FileLock::Acquire(const std::filesystem::path& lockFile, Mode mode,
                                          std::chrono::milliseconds timeout, std::string& error) {
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = "cannot open lock file " + lockFile.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // Owns fd from here on, so each failing return below closes it.
  FileLock lock(fd);
  const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  // Polling rather than a blocking flock keeps the wait bounded without signals.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (::flock(fd, operation) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error = "cannot lock " + lockFile.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    // Checked after a try, so a timeout of zero still makes one attempt. With 12 ms the tries fall
    // at about 0, 5, 10 and 15 ms.
    if (std::chrono::steady_clock::now() >= deadline) {
      error = "the registry is locked by another process (" + lockFile.string() + ")";
      return std::nullopt;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return lock;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

// The source is left with -1, so its destructor does not close the descriptor passed on.
FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    // Gives up the lock held so far before taking over the other.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

}  // namespace lorvane::registry
