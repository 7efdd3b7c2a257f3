#include "platform/registry/RegStore.h"

#include <cerrno>
#include <system_error>

#include "platform/fs/FileLock.h"
#include "platform/fs/WholeFile.h"
#include "platform/registry/DefaultRegistry.h"
#include "platform/registry/RegNames.h"
#include "platform/registry/RegTextReader.h"
#include "platform/registry/RegTextWriter.h"

namespace lorvane::registry {

RegStore::RegStore(std::filesystem::path file, std::chrono::milliseconds lockTimeout)
    : file_(std::move(file)), lockTimeout_(lockTimeout) {}

std::filesystem::path RegStore::LockFile() const {
  std::filesystem::path lock = file_;
  lock += ".lock";
  return lock;
}

Result<fs::FileLock> RegStore::Lock(fs::FileLock::Mode mode) const {
  auto lock = fs::FileLock::Acquire(LockFile(), mode, lockTimeout_);
  if (!lock && lock.error().error == EWOULDBLOCK)
    return Failed("the registry is locked by another process (" + LockFile().string() + ")",
                  EWOULDBLOCK);
  return lock;
}

bool RegStore::Load(RegTree& tree, bool& missing) {
  const auto bytes = fs::ReadWholeFile(file_, kMaxFileBytes);
  missing = !bytes && bytes.error().error == ENOENT;
  if (missing) {
    tree = DefaultRegistry();
    return true;
  }
  if (!bytes) {
    error_ = bytes.error().reason;
    return false;
  }
  RegTree loaded;
  if (auto read = RegTextReader::Read(*bytes, loaded); !read) {
    error_ = "the registry file " + file_.string() + " is damaged: " + read.error().reason;
    failure_ = Failure::Damaged;
    return false;
  }
  tree = std::move(loaded);
  return true;
}

bool RegStore::Save(const RegTree& tree) {
  std::string text = WriteRegText(tree);
  if (text.size() > kMaxFileBytes) {
    error_ = "the registry would grow beyond its size limit";
    return false;
  }
  const auto replaced = fs::ReplaceFileContents(file_, text);
  if (replaced) return true;
  error_ = replaced.error().reason;
  const int error = replaced.error().error;
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) failure_ = Failure::DiskFull;
  return false;
}

bool RegStore::CreateIfMissing() {
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) return true;
  return Modify([](RegTree&) { return Edit::Unchanged; });
}

bool RegStore::Read(const std::function<void(const RegTree&)>& look) {
  error_.clear();
  failure_ = Failure::Other;
  if (!CreateIfMissing()) return false;
  const auto lock = Lock(fs::FileLock::Mode::Shared);
  if (!lock) {
    error_ = lock.error().reason;
    return false;
  }
  RegTree tree;
  bool missing = false;
  if (!Load(tree, missing)) return false;
  look(tree);
  return true;
}

bool RegStore::Modify(const std::function<Edit(RegTree&)>& change) {
  error_.clear();
  failure_ = Failure::Other;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  const auto lock = Lock(fs::FileLock::Mode::Exclusive);
  if (!lock) {
    error_ = lock.error().reason;
    return false;
  }
  RegTree tree;
  bool missing = false;
  if (!Load(tree, missing)) return false;
  Edit result = change(tree);
  if (result == Edit::Failed) return false;
  if (result == Edit::Changed || missing) return Save(tree);
  return true;
}

}  // namespace lorvane::registry
