// Deletion relative to a folder descriptor that openat2 opened from the drive's own folder
// with RESOLVE_NO_SYMLINKS: no check and act apart, so a link put in between is met too.
#include "platform/fs/LinkFreeRemover.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/fs/FileLock.h"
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

// The host folder of a drive of the current machine; nothing when it has none.
std::optional<std::string> DriveFolder(char letter) {
  try {
    const Machine& machine = Machine::Current();
    const auto drive = machine.Drives().find(letter);
    if (drive == machine.Drives().end()) return std::nullopt;
    return drive->second.hostFolder.native();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The host way to path, split where openat2 needs it; nothing when path has no drive or names
// the drive's root.
std::optional<Way> WayTo(std::string_view path) {
  const auto parts = SplitWinPath(path);
  if (!parts || parts->components.empty()) return std::nullopt;
  auto root = DriveFolder(parts->drive);
  auto resolved = root ? ResolveHostPath(path) : std::nullopt;
  if (!resolved) return std::nullopt;
  Way way{std::move(*resolved), {}, {}, {}, std::move(*root)};
  const std::string& host = way.resolved.host.native();
  const std::size_t slash = host.rfind('/');
  std::string top = way.root;
  while (top.size() > 1 && top.back() == '/') top.pop_back();
  if (slash == std::string::npos || host.compare(0, top.size(), top) != 0) return std::nullopt;
  way.folder = host.substr(0, slash == 0 ? 1 : slash);
  way.name = host.substr(slash + 1);
  std::size_t start = top.size();
  while (start < way.folder.size() && way.folder[start] == '/') ++start;
  way.below = start < way.folder.size() ? way.folder.substr(start) : std::string();
  return way;
}

// The host path that path names when every name stands as it is written, as the path mapping
// tries it first, without a look at the disk; nothing when it does not map.
std::optional<std::string> ExactHostPath(std::string_view path) {
  if (IsDriveRoot(path)) return std::nullopt;
  try {
    return Machine::Current().WrittenHostPath(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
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

// A failed removal, with the last error recorded as DeleteFile records it.
LinkFreeRemover::Removal RemovalFailed() {
  Fail();
  return LinkFreeRemover::Removal::Failed;
}

LinkFreeRemover::Removal RemovalFailed(std::uint32_t error) {
  Fail(error);
  return LinkFreeRemover::Removal::Failed;
}

// The entry is opened to take it exclusively; a link is not followed (ELOOP).
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

bool IsLinkError(int error) { return error == ELOOP || error == EXDEV; }

bool Unlink(int folder, const std::string& name, const std::string& host) {
  if (::unlinkat(folder, name.c_str(), 0) != 0) return Fail();
  NoteRemoved(host);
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

std::optional<std::pair<std::string, std::string>> LinkFreeRemover::InHeldFolder(
    std::string_view path) const {
  if (!folder_.Valid()) return std::nullopt;
  auto host = ExactHostPath(path);
  if (!host) return std::nullopt;
  const std::size_t slash = host->rfind('/');
  if (slash != folderHost_.size() || host->compare(0, slash, folderHost_) != 0) return std::nullopt;
  std::string name = host->substr(slash + 1);
  return std::make_pair(std::move(name), std::move(*host));
}

std::uint64_t LinkFreeRemover::SizeOf(std::string_view path) {
  if (const auto held = InHeldFolder(path)) {
    struct statx sx {};
    if (::statx(folder_.Get(), held->first.c_str(), 0, STATX_TYPE | STATX_SIZE, &sx) == 0)
      return S_ISREG(sx.stx_mode) ? sx.stx_size : 0;
  } else if (const auto way = WayTo(path); way && way->resolved.exists) {
    folder_ = UniqueFd(OpenFolderBeneath(*way));
    folderHost_ = folder_.Valid() ? way->folder : std::string();
  }
  return GetFileSize(path).value_or(0);
}

LinkFreeRemover::Removal LinkFreeRemover::ResetAndDelete(std::string_view path,
                                                         std::uint64_t& size) {
  size = 0;
  // The next file of the folder held: its name as written is tried there first, as the path
  // mapping tries it, with no walk from the root.
  if (const auto held = InHeldFolder(path)) {
    UniqueFd entry(::openat(folder_.Get(), held->first.c_str(), kOpenFlags));
    if (entry.Valid() || (errno != ENOENT && errno != ENOTDIR))
      return DeleteIn(folder_.Get(), held->first, held->second, std::move(entry), size);
  }
  const auto way = WayTo(path);
  if (!way) return RemovalFailed(kErrorPathNotFound);
  if (!way->resolved.exists) return RemovalFailed(kErrorFileNotFound);
  if (!folder_.Valid() || folderHost_ != way->folder) {
    folder_ = UniqueFd(OpenFolderBeneath(*way));
    folderHost_ = folder_.Valid() ? way->folder : std::string();
    if (!folder_.Valid()) return IsLinkError(errno) ? Removal::Refused : RemovalFailed();
  }
  UniqueFd entry(::openat(folder_.Get(), way->name.c_str(), kOpenFlags));
  return DeleteIn(folder_.Get(), way->name, way->resolved.host.native(), std::move(entry), size);
}

LinkFreeRemover::Removal LinkFreeRemover::DeleteIn(int folder, const std::string& entry,
                                                   const std::string& host, UniqueFd held,
                                                   std::uint64_t& size) {
  const char* name = entry.c_str();
  struct stat st {};
  if (held.Valid() ? ::fstat(held.Get(), &st) != 0
                   : ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
    return RemovalFailed();
  if (S_ISLNK(st.st_mode)) {
    // The link goes itself; its size is what it points at, as the first look at the listed
    // files counted it.
    struct stat target {};
    if (::fstatat(folder, name, &target, 0) == 0 && S_ISREG(target.st_mode)) size = target.st_size;
    return Unlink(folder, entry, host) ? Removal::Deleted : Removal::Failed;
  }
  if (S_ISDIR(st.st_mode)) return RemovalFailed(kErrorAccessDenied);
  size = static_cast<std::uint64_t>(st.st_size);
  // Every open File and running program of the layer holds a shared lock; the exclusive one is
  // kept until the name is gone. A file we cannot open is deleted as DeleteFile does.
  int lockError = 0;
  if (held.Valid()) {
    const auto locked =
        FileLock::LockDescriptor(held.Get(), FileLock::Mode::Exclusive, FileLock::kNoWait);
    if (!locked) lockError = locked.error().error;
  }
  const bool free = lockError == 0;
  // Read-only is the host write bit: the reset makes the file writable again, for the owner,
  // whether or not the deletion then goes through.
  if (!(st.st_mode & S_IWUSR)) {
    const mode_t writable = (st.st_mode | S_IWUSR) & 07777;
    if (held.Valid() ? ::fchmod(held.Get(), writable) != 0
                     : ::fchmodat(folder, name, writable, 0) != 0)
      return RemovalFailed();
  }
  if (!free) {
    ClearStoredBits(held.Get());
    return RemovalFailed(lockError == EWOULDBLOCK ? kErrorSharingViolation
                                                  : ErrorFromErrno(lockError));
  }
  // A deleted file keeps no attributes: they are cleared where the file stays, under another
  // name or because the deletion failed.
  if (held.Valid() && st.st_nlink > 1) ClearStoredBits(held.Get());
  if (Unlink(folder, entry, host)) return Removal::Deleted;
  const std::uint32_t error = LastError();
  if (held.Valid()) ClearStoredBits(held.Get());
  return RemovalFailed(error);
}

}  // namespace lorvane::fs
