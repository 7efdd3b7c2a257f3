#pragma once
// The registry file on disk: every reader takes a shared lock and reads the file afresh;
// every change takes the exclusive lock, reloads the file, applies the change and replaces the
// file atomically before the lock is released. So no two processes lose each other's writes,
// and a crash leaves either the old or the new file. A missing file is created with the
// defaults of a new machine; a damaged one is refused, never overwritten.
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/base/Result.h"
#include "platform/fs/FileLock.h"
#include "platform/registry/RegTree.h"

namespace lorvane::registry {

class RegStore {
 public:
  enum class Edit { Unchanged, Changed };
  // The error of a failure whose cause is a damaged registry file.
  static constexpr int kDamaged = EBADMSG;

  RegStore(std::filesystem::path file, std::chrono::milliseconds lockTimeout);

  const std::filesystem::path& File() const { return file_; }

  // Calls look with the registry as stored.
  Result<void> Read(const std::function<void(const RegTree&)>& look);
  // Calls change on the stored registry and saves the result when it reports Changed. A
  // failure of change (a missing key) is the call's failure, and nothing is saved.
  Result<void> Modify(const std::function<Result<Edit>(RegTree&)>& change);

 private:
  struct Loaded {
    RegTree tree;
    bool missing = false;  // no file yet: the defaults of a new machine
  };

  Result<Loaded> Load() const;
  Result<void> Save(const RegTree& tree) const;
  Result<void> CreateIfMissing();
  std::filesystem::path LockFile() const;
  // The lock of the registry file, waited for up to the store's timeout.
  Result<fs::FileLock> Lock(fs::FileLock::Mode mode) const;

  std::filesystem::path file_;
  std::chrono::milliseconds lockTimeout_;
};

}  // namespace lorvane::registry
