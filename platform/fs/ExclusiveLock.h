#pragma once
// An inter-process lock: an exclusive flock on a lock file, held for the object's lifetime.
#include <filesystem>

#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {

class ExclusiveLock {
 public:
  // Creates the lock file if needed and waits for the lock; throws std::runtime_error when the
  // file cannot be opened or locked.
  explicit ExclusiveLock(const std::filesystem::path& lockFile);

 private:
  UniqueFd fd_;
};

}  // namespace lorvane::fs
