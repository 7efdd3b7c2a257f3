#include "platform/fs/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/fs/WriteBytes.h"

namespace lorvane::fs {

namespace {

constexpr int kNameAttempts = 100;

bool SyncFolder(const std::filesystem::path& folder) {
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.Valid() && ::fsync(dir.Get()) == 0;
}

// The process's umask, read by setting it; read once, as the programs never change it.
mode_t CreationMask() {
  static const mode_t mask = [] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  return mask;
}

// Unique among this process's temporaries; O_EXCL keeps off everyone else's.
std::string TemporarySuffix() {
  static std::atomic<unsigned> count{0};
  static const std::string process = std::to_string(::getpid());
  return process + "-" + std::to_string(count++);
}

}  // namespace

mode_t NewFileMode() { return 0666 & ~CreationMask(); }

Result<ReplacementFile> ReplacementFile::Create(std::filesystem::path target) {
  // The permissions a file written in place would have: the target's own, else the default.
  struct stat st {};
  const mode_t mode = ::stat(target.c_str(), &st) == 0 ? st.st_mode & 07777 : NewFileMode();
  return Create(std::move(target), mode);
}

Result<ReplacementFile> ReplacementFile::Create(std::filesystem::path target, mode_t mode) {
  // A hidden name of its own in the target's folder, so that the rename stays on one file
  // system and never meets another writer's file.
  const std::string prefix = "." + target.filename().string() + ".";
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::filesystem::path temp = target;
    temp.replace_filename(prefix + TemporarySuffix());
    UniqueFd fd(::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode & 07777));
    if (!fd.Valid() && errno == EEXIST) continue;
    if (!fd.Valid()) break;
    // open took the umask's bits away; the permissions asked for are given whole.
    if ((mode & 07000) || (mode & 0777 & CreationMask())) ::fchmod(fd.Get(), mode & 07777);
    return ReplacementFile(std::move(target), std::move(temp), std::move(fd));
  }
  return FailedErrno("cannot create a file beside " + target.string());
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)),
      temp_(std::exchange(other.temp_, {})),
      fd_(std::move(other.fd_)),
      committed_(other.committed_) {}

ReplacementFile::~ReplacementFile() {
  if (!committed_ && !temp_.empty()) {
    const int saved = errno;
    ::unlink(temp_.c_str());
    errno = saved;
  }
}

Result<void> ReplacementFile::Write(std::string_view bytes) {
  if (!WriteBytes(fd_.Get(), bytes)) return FailedErrno("cannot write " + temp_.string());
  return {};
}

Result<void> ReplacementFile::Commit(bool flush) {
  const auto failed = [&] { return FailedErrno("cannot replace " + target_.string()); };
  if (!fd_.Valid()) {
    errno = EBADF;
    return failed();
  }
  if (flush && ::fsync(fd_.Get()) != 0) return failed();
  if (::close(fd_.Release()) != 0) return failed();
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) return failed();
  committed_ = true;
  if (!flush) return {};
  const std::filesystem::path folder = target_.parent_path();
  if (!SyncFolder(folder.empty() ? std::filesystem::path(".") : folder)) return failed();
  return {};
}

Result<void> ReplacementFile::CommitIfAbsent() {
  const auto failed = [&] { return FailedErrno("cannot place " + target_.string()); };
  if (!fd_.Valid()) {
    errno = EBADF;
    return failed();
  }
  if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) != 0) {
    // A file system that cannot rename so leaves it to the caller's checks, as if something
    // stood there.
    if (errno == EINVAL) errno = EEXIST;
    return failed();
  }
  committed_ = true;
  if (::close(fd_.Release()) != 0) return failed();
  return {};
}

}  // namespace lorvane::fs
