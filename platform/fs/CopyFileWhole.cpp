// CopyFileWhole: a copy that replaces its target whole or leaves it alone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/fs/FileLock.h"
#include "platform/fs/FileTimes.h"
#include "platform/fs/Files.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/fs/StoredInfo.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {
namespace {

constexpr std::size_t kChunk = 8 << 20;
constexpr std::size_t kBufferBytes = 1 << 20;

bool ReadWriteCopy(int in, ReplacementFile& out) {
  const auto buffer = std::make_unique<char[]>(kBufferBytes);
  for (;;) {
    const ssize_t got = ::read(in, buffer.get(), kBufferBytes);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!out.Write(std::string_view(buffer.get(), static_cast<std::size_t>(got)))) return false;
  }
}

// In the kernel where the file systems allow it (no copy through our memory), else through
// one fixed buffer.
bool CopyBytes(int in, ReplacementFile& out) {
  off_t written = 0;
  for (bool first = true;; first = false) {
    const ssize_t n = ::copy_file_range(in, nullptr, out.Fd(), nullptr, kChunk, 0);
    if (n > 0) {
      // The disk starts on each chunk at once, so the flush at the end has little left to do.
      ::sync_file_range(out.Fd(), written, n, SYNC_FILE_RANGE_WRITE);
      written += n;
      continue;
    }
    if (n == 0) return true;
    if (errno == EINTR) continue;
    if (first && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
      return ReadWriteCopy(in, out);
    return false;
  }
}

// After a failed copy (errno set): whether it was the source that could not be read. A full
// disk is the target's; otherwise the source is read again where the copy stopped.
bool SourceFailed(int in) {
  const int error = errno;
  bool failed = false;
  if (error != ENOSPC && error != EFBIG && error != EDQUOT && error != EROFS) {
    char probe = 0;
    const off_t at = ::lseek(in, 0, SEEK_CUR);
    failed = at < 0 || ::pread(in, &probe, 1, at) < 0;
  }
  errno = error;
  return failed;
}

// The file's Windows attributes and times on the new file before it takes the target's place.
bool CarryOver(const ReplacementFile& file, const HostInfo& from) {
  timespec times[2]{};
  times[0].tv_nsec = UTIME_OMIT;
  const auto lastWrite = ToTimespec(from.status.lastWriteTime);
  if (lastWrite)
    times[1] = *lastWrite;
  else
    times[1].tv_nsec = UTIME_NOW;
  if (::futimens(file.Fd(), times) != 0) return false;
  StoredInfo info;
  info.attributes = (from.status.attributes & kSettableAttributes & ~kAttrReadOnly) | kAttrArchive;
  info.creationTime = FileTimeNow();
  if (!WriteStoredInfo(file.TempPath(), info)) return false;
  return !(from.status.attributes & kAttrReadOnly) || ::fchmod(file.Fd(), from.mode & 0555) == 0;
}

}  // namespace

bool CopyFileWhole(std::string_view source, std::string_view target, std::string* failedPath) {
  auto failOn = [&](std::string_view path, std::uint32_t code) {
    if (failedPath) *failedPath = std::string(path);
    return Fail(code);
  };
  auto failOnErrno = [&](std::string_view path, int error = errno) {
    return failOn(path, ErrorFromErrno(error));
  };
  const auto sourceHost = ToHostPath(source);
  if (!sourceHost) return failOn(source, LastError());
  const auto targetHost = ToHostPath(target);
  if (!targetHost) return failOn(target, LastError());
  const auto from = ReadHostInfo(*sourceHost);
  if (!from) return failOn(source, kErrorFileNotFound);
  if (from->status.isFolder) return failOn(source, kErrorAccessDenied);
  // Without waiting for a writer, should the name be a pipe: only a plain file is copied.
  UniqueFd in(::open(sourceHost->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in.Valid()) return failOnErrno(source);
  struct stat sourceStat {};
  if (::fstat(in.Get(), &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode))
    return failOn(source, kErrorAccessDenied);
  // Shared with every reader, but not with a process that holds it for itself.
  if (!FileLock::LockDescriptor(in.Get(), FileLock::Mode::Shared, FileLock::kNoWait))
    return failOn(source, kErrorSharingViolation);

  struct stat targetStat {};
  const bool replacing = ::stat(targetHost->c_str(), &targetStat) == 0;
  if (replacing) {
    if (S_ISDIR(targetStat.st_mode) || !(targetStat.st_mode & S_IWUSR))
      return failOn(target, kErrorAccessDenied);
    // Copying a file onto itself would only rename a copy over it, but it is an error on
    // Windows, and a sign that the wrong folder was chosen.
    if (sourceStat.st_dev == targetStat.st_dev && sourceStat.st_ino == targetStat.st_ino)
      return failOn(target, kErrorSharingViolation);
  }
  auto out = ReplacementFile::Create(*targetHost);
  if (!out) return failOnErrno(target, out.error().error);
  if (!CopyBytes(in.Get(), *out))
    return SourceFailed(in.Get()) ? failOnErrno(source) : failOnErrno(target);
  if (!CarryOver(*out, *from)) return failOnErrno(target);
  // A file another process holds open is in use: it is not replaced under it.
  Result<UniqueFd> old;  // held until the rename is done
  if (replacing) old = TakeExclusively(*targetHost);
  if (!old) return failOn(target, kErrorSharingViolation);
  if (const auto placed = out->Commit(); !placed) return failOnErrno(target, placed.error().error);
  return true;
}

}  // namespace lorvane::fs
