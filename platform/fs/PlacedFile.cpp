#include "platform/fs/PlacedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/fs/FileTimes.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"

namespace lorvane::fs {
namespace {

constexpr int kNameAttempts = 100;

// A short name of its own, whatever the length of the target's name.
std::filesystem::path TemporaryName(const std::filesystem::path& folder) {
  static std::atomic<unsigned> counter{0};
  static const std::string process = std::to_string(::getpid());
  return folder / ("~lorvane-" + process + "-" + std::to_string(counter++) + ".tmp");
}

// A running program or an open file of the layer holds a shared lock on it; a running host
// program refuses to be opened for writing. The exclusive lock is kept in fd until the rename
// is done, so no one takes the file in between.
bool TargetFree(const std::filesystem::path& target, UniqueFd& fd) {
  fd = UniqueFd(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!fd.Valid()) return true;
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return Fail(kErrorSharingViolation);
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
  struct stat st{};
  return ::fstat(fd, &st) == 0 && ::fchmod(fd, st.st_mode & 07777 & ~mode_t{0222}) == 0;
}

}  // namespace

PlacedFile::~PlacedFile() { Discard(); }

bool PlacedFile::Open(std::string_view targetPath) {
  Discard();
  const auto host = ToHostPath(targetPath);
  if (!host) return false;
  target_ = *host;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::filesystem::path temp = TemporaryName(target_.parent_path());
    fd_ = UniqueFd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd_.Valid()) {
      temp_ = std::move(temp);
      info_ = StoredInfo{kAttrArchive, FileTimeNow()};
      creationGiven_ = false;
      readOnly_ = false;
      return true;
    }
    if (errno != EEXIST) return Fail();
  }
  return Fail(kErrorAlreadyExists);
}

bool PlacedFile::Write(const void* data, std::size_t count) {
  if (!fd_.Valid()) return Fail(kErrorAccessDenied);
  const char* bytes = static_cast<const char*>(data);
  while (count > 0) {
    const ssize_t written = ::write(fd_.Get(), bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return Fail();
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool PlacedFile::SetTimes(std::optional<FileTime> creation,
                               std::optional<FileTime> lastWrite) {
  if (!fd_.Valid()) return Fail(kErrorAccessDenied);
  if (creation) {
    info_.creationTime = *creation;
    creationGiven_ = true;
  }
  if (!lastWrite) return true;
  const auto time = ToTimespec(*lastWrite);
  if (!time) return Fail(kErrorAccessDenied);
  const timespec times[2] = {{0, UTIME_OMIT}, *time};
  return ::futimens(fd_.Get(), times) == 0 || Fail();
}

void PlacedFile::SetAttributes(std::uint32_t attributes) {
  const std::uint32_t wanted = attributes & kSettableAttributes;
  info_.attributes = wanted & ~kAttrReadOnly;
  readOnly_ = (wanted & kAttrReadOnly) != 0;
}

bool PlacedFile::Commit() {
  if (!fd_.Valid()) return Fail(kErrorAccessDenied);
  struct stat st{};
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
  const bool stored =
      WriteStoredInfo(fd_.Get(), info_) && (!readOnly_ || ClearWriteBits(fd_.Get()));
  const int closed = ::close(fd_.Release());
  if (!stored || closed != 0 || std::rename(temp_.c_str(), target_.c_str()) != 0) {
    const std::uint32_t error = ErrorFromErrno(errno);
    ::unlink(temp_.c_str());
    NoteRemoved(temp_);
    temp_.clear();
    return Fail(error);
  }
  // The temporary was never noted: only its name's removal and the target's arrival are news.
  NoteRenamed(temp_, target_);
  temp_.clear();
  return true;
}

void PlacedFile::Discard() {
  fd_.Reset();
  if (!temp_.empty() && ::unlink(temp_.c_str()) == 0) NoteRemoved(temp_);
  temp_.clear();
}

}  // namespace lorvane::fs
