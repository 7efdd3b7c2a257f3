// Deletion relative to a folder descriptor that openat2 opened from the drive's own folder
// with RESOLVE_NO_SYMLINKS: no check and act apart, so a link put in between is met too.
#include "platform/fs/LinkFreeRemover.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/Machine.h"
#include "platform/fs/WinPathParts.h"

namespace lorvane::fs {
namespace {

struct Way {
  ResolvedPath resolved;
  std::string folder;  // host folder of the last component
  std::string name;    // host name of the last component
  std::string below;   // folder relative to the drive's own folder ("" for that folder)
  std::string root;    // the drive's own folder
};

// The host way to path, split where openat2 needs it; nothing when path has no drive or names
// the drive's root.
std::optional<Way> WayTo(std::string_view path) {
  const auto parts = SplitWinPath(path);
  if (!parts || parts->components.empty()) return std::nullopt;
  Way way;
  try {
    const Machine& machine = Machine::Current();
    const auto drive = machine.Drives().find(parts->drive);
    if (drive == machine.Drives().end()) return std::nullopt;
    way.root = drive->second.hostFolder.native();
    auto resolved = machine.Resolve(path);
    if (!resolved) return std::nullopt;
    way.resolved = std::move(*resolved);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const std::string& host = way.resolved.host.native();
  const std::size_t slash = host.rfind('/');
  std::string root = way.root;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  if (slash == std::string::npos || host.compare(0, root.size(), root) != 0) return std::nullopt;
  way.folder = host.substr(0, slash == 0 ? 1 : slash);
  way.name = host.substr(slash + 1);
  std::size_t start = root.size();
  while (start < way.folder.size() && way.folder[start] == '/') ++start;
  way.below = start < way.folder.size() ? way.folder.substr(start) : std::string();
  return way;
}

// The folder of way, opened as O_PATH from the drive's own folder without passing a link:
// -1 with errno ELOOP (or EXDEV) when a link stands on the way.
int OpenFolderBeneath(const Way& way) {
  UniqueFd root(::open(way.root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!root.Valid()) return -1;
  if (way.below.empty()) return root.Release();
  open_how how{};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
  return static_cast<int>(::syscall(SYS_openat2, root.Get(), way.below.c_str(), &how, sizeof how));
}

LinkFreeRemover::Result Failed() {
  Fail();
  return LinkFreeRemover::Result::Failed;
}

LinkFreeRemover::Result Failed(std::uint32_t error) {
  Fail(error);
  return LinkFreeRemover::Result::Failed;
}

bool IsLinkError(int error) { return error == ELOOP || error == EXDEV; }

bool Unlink(int folder, const Way& way) {
  if (::unlinkat(folder, way.name.c_str(), 0) != 0) return Fail();
  NoteRemoved(way.resolved.host);
  return true;
}

// No stored attribute bits left on the file open at fd.
void ClearStoredBits(int fd) {
  StoredInfo info = ReadStoredInfo(fd).value_or(StoredInfo{});
  if (info.attributes == 0) return;
  info.attributes = 0;
  WriteStoredInfo(fd, info);
}

}  // namespace

bool ReachedThroughLink(std::string_view path) {
  const auto way = WayTo(path);
  if (!way) return true;
  UniqueFd folder(OpenFolderBeneath(*way));
  return !folder.Valid() && IsLinkError(errno);
}

LinkFreeRemover::Result LinkFreeRemover::ResetAndDelete(std::string_view path,
                                                        std::uint64_t& size) {
  size = 0;
  const auto way = WayTo(path);
  if (!way) return Failed(kErrorPathNotFound);
  if (!way->resolved.exists) return Failed(kErrorFileNotFound);
  if (!folder_.Valid() || folderHost_ != way->folder) {
    folder_ = UniqueFd(OpenFolderBeneath(*way));
    folderHost_ = folder_.Valid() ? way->folder : std::string();
    if (!folder_.Valid()) return IsLinkError(errno) ? Result::Refused : Failed();
  }
  const int folder = folder_.Get();
  const char* name = way->name.c_str();
  UniqueFd held(::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat st{};
  if (held.Valid() ? ::fstat(held.Get(), &st) != 0
                   : ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
    return Failed();
  if (S_ISLNK(st.st_mode)) {
    // The link goes itself; its size is what it points at, as the first look at the listed
    // files counted it.
    struct stat target{};
    if (::fstatat(folder, name, &target, 0) == 0 && S_ISREG(target.st_mode)) size = target.st_size;
    return Unlink(folder, *way) ? Result::Deleted : Result::Failed;
  }
  if (S_ISDIR(st.st_mode)) return Failed(kErrorAccessDenied);
  size = static_cast<std::uint64_t>(st.st_size);
  // Every open File and running program of the layer holds a shared lock; the exclusive one is
  // kept until the name is gone. A file we cannot open is deleted as DeleteFile does.
  const bool free = !held.Valid() || ::flock(held.Get(), LOCK_EX | LOCK_NB) == 0;
  const int lockError = errno;
  // Read-only is the host write bit: the reset makes the file writable again, for the owner,
  // whether or not the deletion then goes through.
  if (!(st.st_mode & S_IWUSR)) {
    const mode_t writable = (st.st_mode | S_IWUSR) & 07777;
    if (held.Valid() ? ::fchmod(held.Get(), writable) != 0
                     : ::fchmodat(folder, name, writable, 0) != 0)
      return Failed();
  }
  if (!free) {
    ClearStoredBits(held.Get());
    return Failed(lockError == EWOULDBLOCK ? kErrorSharingViolation : ErrorFromErrno(lockError));
  }
  // A deleted file keeps no attributes: they are cleared where the file stays, under another
  // name or because the deletion failed.
  if (held.Valid() && st.st_nlink > 1) ClearStoredBits(held.Get());
  if (Unlink(folder, *way)) return Result::Deleted;
  const std::uint32_t error = LastError();
  if (held.Valid()) ClearStoredBits(held.Get());
  return Failed(error);
}

}  // namespace lorvane::fs
