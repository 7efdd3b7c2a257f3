/*
 * Runs a read or a change of the registry file as one locked cycle: lock, load into a fresh tree,
 * pass it to the caller's function and, for a change, save if needed. No tree is kept between
 * calls. The lock is a local of Read and Modify, so it is held until they return.
 */
#include "platform/registry/RegStore.h"

#include <system_error>

#include "platform/fs/WholeFile.h"
#include "platform/registry/DefaultRegistry.h"
#include "platform/registry/RegNames.h"
#include "platform/registry/RegTextReader.h"
#include "platform/registry/RegTextWriter.h"

namespace lorvane::registry {

RegStore::RegStore(std::filesystem::path file, std::chrono::milliseconds lockTimeout)
    : file_(std::move(file)), lockTimeout_(lockTimeout) {}

// The lock is a file beside the registry file because Save replaces the latter, and a lock on a
// replaced file would not guard its successor.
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

Result<RegStore::Loaded> RegStore::Load() const {
  const auto bytes = fs::ReadWholeFile(file_, kMaxFileBytes);
  // Only ENOENT means a new machine; another read error must fail, or defaults could overwrite an
  // existing registry.
  if (!bytes && bytes.error().error == ENOENT) return Loaded{DefaultRegistry(), true};
  if (!bytes) return tl::unexpected(bytes.error());
  Loaded loaded;
  if (auto read = RegTextReader::Read(*bytes, loaded.tree); !read)
    return Failed("the registry file " + file_.string() + " is damaged: " + read.error().reason,
                  kDamaged);
  return loaded;
}

Result<void> RegStore::Save(const RegTree& tree) const {
  const std::string text = WriteRegText(tree);
  // Load reads with the same limit, so a larger file could not be loaded again.
  if (text.size() > kMaxFileBytes) return Failed("the registry would grow beyond its size limit");
  return fs::ReplaceFileContents(file_, text);
}

Result<void> RegStore::CreateIfMissing() {
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) return {};
  // Modify saves even an unchanged tree when the file is missing. If another process creates the
  // file first, Load finds it under the lock and nothing is written.
  return Modify([](RegTree&) { return Edit::Unchanged; });
}

Result<void> RegStore::Read(const std::function<void(const RegTree&)>& look) {
  if (auto created = CreateIfMissing(); !created) return created;
  const auto lock = Lock(fs::FileLock::Mode::Shared);
  if (!lock) return tl::unexpected(lock.error());
  const auto loaded = Load();
  if (!loaded) return tl::unexpected(loaded.error());
  look(loaded->tree);
  return {};
}

Result<void> RegStore::Modify(const std::function<Result<Edit>(RegTree&)>& change) {
  std::error_code ec;
  // The lock file lives in this directory, so the directory has to exist before locking.
  std::filesystem::create_directories(file_.parent_path(), ec);
  const auto lock = Lock(fs::FileLock::Mode::Exclusive);
  if (!lock) return tl::unexpected(lock.error());
  auto loaded = Load();
  if (!loaded) return tl::unexpected(loaded.error());
  const auto edit = change(loaded->tree);
  if (!edit) return tl::unexpected(edit.error());
  if (*edit == Edit::Changed || loaded->missing) return Save(loaded->tree);
  return {};
}

}  // namespace lorvane::registry
