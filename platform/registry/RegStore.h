#pragma once
// The registry file on disk: every reader takes a shared lock and reads the file afresh;
// every change takes the exclusive lock, reloads the file, applies the change and replaces the
// file atomically before the lock is released. So no two processes lose each other's writes,
// and a crash leaves either the old or the new file. A missing file is created with the
// defaults of a new machine; a damaged one is refused, never overwritten.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/base/Result.h"
#include "platform/fs/FileLock.h"
#include "platform/registry/RegTree.h"

namespace lorvane::registry {

class RegStore {
 public:
  enum class Edit { Failed, Unchanged, Changed };
  // What kind of failure the last call met, for callers that tell the user why.
  enum class Failure { None, Damaged, DiskFull, Other };

  RegStore(std::filesystem::path file, std::chrono::milliseconds lockTimeout);

  const std::filesystem::path& File() const { return file_; }

  // Calls look with the registry as stored. False (error set) when it cannot be read.
  bool Read(const std::function<void(const RegTree&)>& look);
  // Calls change on the stored registry and saves the result when it reports Changed. False
  // when the file cannot be read or saved, or change reports Failed (its own error then).
  bool Modify(const std::function<Edit(RegTree&)>& change);

  const std::string& Error() const { return error_; }
  std::string& Error() { return error_; }
  Failure LastFailure() const { return error_.empty() ? Failure::None : failure_; }
  // A failure of the caller's own (a bad name, a missing key).
  void SetError(std::string message) {
    error_ = std::move(message);
    failure_ = Failure::Other;
  }

 private:
  bool Load(RegTree& tree, bool& missing);
  bool Save(const RegTree& tree);
  bool CreateIfMissing();
  std::filesystem::path LockFile() const;
  // The lock of the registry file, waited for up to the store's timeout.
  Result<fs::FileLock> Lock(fs::FileLock::Mode mode) const;

  std::filesystem::path file_;
  std::chrono::milliseconds lockTimeout_;
  std::string error_;
  Failure failure_ = Failure::Other;
};

}  // namespace lorvane::registry
