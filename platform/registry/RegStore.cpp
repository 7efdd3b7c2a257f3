#include "platform/registry/RegStore.h"

#include <cerrno>
#include <system_error>

#include "platform/registry/AtomicFile.h"
#include "platform/registry/DefaultRegistry.h"
#include "platform/registry/FileLock.h"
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

bool RegStore::Load(RegTree& tree, bool& missing) {
  std::string bytes;
  ReadStatus status = ReadWholeFile(file_, kMaxFileBytes, bytes, error_);
  missing = status == ReadStatus::Missing;
  if (missing) {
    tree = DefaultRegistry();
    return true;
  }
  if (status != ReadStatus::Ok) return false;
  RegTree loaded;
  if (auto read = RegTextReader::Read(bytes, loaded); !read) {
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
  if (ReplaceFileAtomically(file_, text, error_)) return true;
  if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) failure_ = Failure::DiskFull;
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
  auto lock = FileLock::Acquire(LockFile(), FileLock::Mode::Shared, lockTimeout_, error_);
  if (!lock) return false;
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
  auto lock = FileLock::Acquire(LockFile(), FileLock::Mode::Exclusive, lockTimeout_, error_);
  if (!lock) return false;
  RegTree tree;
  bool missing = false;
  if (!Load(tree, missing)) return false;
  Edit result = change(tree);
  if (result == Edit::Failed) return false;
  if (result == Edit::Changed || missing) return Save(tree);
  return true;
}

}  // namespace lorvane::registry
