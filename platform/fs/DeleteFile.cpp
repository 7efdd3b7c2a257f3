// DeleteFile: refused for folders, read-only files and files that a process holds.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/FileLock.h"
#include "platform/fs/Files.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"

namespace lorvane::fs {
namespace {

bool Unlink(const std::filesystem::path& host) {
  if (::unlink(host.c_str()) != 0) return Fail();
  NoteRemoved(host);
  return true;
}

// mode: of the entry itself, a link not followed.
bool DeleteEntry(const std::filesystem::path& host, mode_t mode) {
  if (S_ISDIR(mode)) return Fail(kErrorAccessDenied);
  // A symbolic link is removed itself, whatever it points to.
  if (S_ISLNK(mode)) return Unlink(host);
  if (!(mode & S_IWUSR)) return Fail(kErrorAccessDenied);
  // The exclusive lock is kept until the name is gone, so no one takes the file in between.
  const auto held = TakeExclusively(host);
  return held ? Unlink(host) : Fail(held.error());
}

}  // namespace

bool DeleteFile(std::string_view path) {
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return false;
  if (resolved->seen) return DeleteEntry(resolved->host, resolved->seen->stx_mode);
  struct stat st {};
  if (::lstat(resolved->host.c_str(), &st) != 0) return Fail();
  return DeleteEntry(resolved->host, st.st_mode);
}

}  // namespace lorvane::fs
