#pragma once
// An advisory lock (flock) on a lock file, shared or exclusive, held until destruction. The
// lock file is never replaced, so the lock stays valid while the file it guards is renamed
// over. A process that dies releases its locks with its descriptors.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace lorvane::registry {

class FileLock {
 public:
  enum class Mode { Shared, Exclusive };

  // Waits up to timeout for the lock, creating the lock file when missing. Nothing, with
  // error set, when it cannot be had in that time or the file cannot be opened.
  static std::optional<FileLock> Acquire(const std::filesystem::path& lockFile, Mode mode,
                                         std::chrono::milliseconds timeout, std::string& error);

  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace lorvane::registry
