#include "platform/fs/PlacedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/FileLock.h"
#include "platform/fs/FileTimes.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"

namespace lorvane::fs {
namespace {

// A running program or an open file of the layer holds a shared lock on it; a running host
// program refuses to be opened for writing. The exclusive lock is kept in fd until the rename
// is done, so no one takes the file in between.
bool TargetFree(const std::filesystem::path& target, UniqueFd& fd) {
  auto held = TakeExclusively(target);
  if (!held) return Fail(kErrorSharingViolation);
  fd = std::move(*held);
  if (!fd.Valid()) return true;
  const int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (probe >= 0) {
    ::close(probe);
  } else if (errno == ETXTBSY) {
    return Fail(kErrorSharingViolation);
  }
  return true;
}

// Read-only lives in the host's write permission.
bool ClearWriteBits(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && ::fchmod(fd, st.st_mode & 07777 & ~mode_t{0222}) == 0;
}

}  // namespace

bool PlacedFile::Find(std::string_view targetPath) {
  Discard();
  const auto resolved = ResolveHostPath(targetPath);
  found_ = resolved.has_value();
  targetExists_ = found_ && resolved->exists;
  target_ = found_ ? resolved->host : std::filesystem::path();
  return found_;
}

bool PlacedFile::Open() {
  Discard();
  if (!found_) return Fail(kErrorPathNotFound);
  // Nothing there yet: the permissions of a new file, which the resolution's look has told.
  const bool fresh = !targetExists_ && (NewFileMode() & S_IWUSR);
  auto created =
      fresh ? ReplacementFile::Create(target_, NewFileMode()) : ReplacementFile::Create(target_);
  if (!created) return Fail(created.error());
  file_.emplace(std::move(*created));
  // A new file, writable whatever the file it replaces was: its attributes are set below.
  struct stat st {};
  if (!fresh && ::fstat(file_->Fd(), &st) == 0 && !(st.st_mode & S_IWUSR))
    ::fchmod(file_->Fd(), (st.st_mode & 07777) | S_IWUSR);
  info_ = StoredInfo{kAttrArchive, FileTimeNow()};
  creationGiven_ = false;
  readOnly_ = false;
  return true;
}

bool PlacedFile::Write(const void* data, std::size_t count) {
  if (!IsOpen()) return Fail(kErrorAccessDenied);
  const auto written = file_->Write(std::string_view(static_cast<const char*>(data), count));
  return written || Fail(written.error());
}

bool PlacedFile::SetTimes(std::optional<FileTime> creation, std::optional<FileTime> lastWrite) {
  if (!IsOpen()) return Fail(kErrorAccessDenied);
  if (creation) {
    info_.creationTime = *creation;
    creationGiven_ = true;
  }
  if (!lastWrite) return true;
  const auto time = ToTimespec(*lastWrite);
  if (!time) return Fail(kErrorAccessDenied);
  const timespec times[2] = {{0, UTIME_OMIT}, *time};
  return ::futimens(file_->Fd(), times) == 0 || Fail();
}

void PlacedFile::SetAttributes(std::uint32_t attributes) {
  const std::uint32_t wanted = attributes & kSettableAttributes;
  info_.attributes = wanted & ~kAttrReadOnly;
  readOnly_ = (wanted & kAttrReadOnly) != 0;
}

bool PlacedFile::Commit() {
  if (!IsOpen()) return Fail(kErrorAccessDenied);
  // A target that was not there when it was looked up is placed without replacing anything:
  // one that has come since is met by the checks of a replacement.
  if (!targetExists_) {
    if (Finish(/*onlyIfAbsent=*/true)) return true;
    if (!IsOpen()) return false;  // failed for another reason; reported
  }
  struct stat st {};
  const bool present = ::lstat(target_.c_str(), &st) == 0;
  if (present && S_ISDIR(st.st_mode)) {
    Discard();
    return Fail(kErrorAccessDenied);
  }
  UniqueFd held;
  if (present && !S_ISLNK(st.st_mode)) {
    if (!TargetFree(target_, held)) {
      const std::uint32_t error = LastError();
      Discard();
      return Fail(error);
    }
    if (!creationGiven_) {
      if (const auto old = ReadStoredInfo(target_); old && old->creationTime)
        info_.creationTime = old->creationTime;
    }
  }
  return Finish(/*onlyIfAbsent=*/false);
}

bool PlacedFile::Finish(bool onlyIfAbsent) {
  const auto failed = [&](int error) {
    Discard();
    return Fail(ErrorFromErrno(error));
  };
  const int fd = file_->Fd();
  if (!WriteStoredInfo(fd, info_) || (readOnly_ && !ClearWriteBits(fd))) return failed(errno);
  const auto placed = onlyIfAbsent ? file_->CommitIfAbsent() : file_->Commit(/*flush=*/false);
  if (!placed && onlyIfAbsent && placed.error().error == EEXIST && file_->Valid()) return false;
  if (!placed) return failed(placed.error().error);
  // The temporary was never noted: only its name's going and the target's arrival are news
  // for the folder's kept names.
  NoteRenamed(file_->TempPath(), target_);
  file_.reset();
  return true;
}

}  // namespace lorvane::fs
