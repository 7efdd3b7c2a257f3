#include "platform/fs/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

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

ReplacementFile::ReplacementFile(std::filesystem::path target)
    : ReplacementFile(target, [&] {
        // The permissions a file written in place would have: the target's own, else the
        // default.
        struct stat st {};
        return ::stat(target.c_str(), &st) == 0 ? st.st_mode & 07777 : NewFileMode();
      }()) {}

ReplacementFile::ReplacementFile(std::filesystem::path target, mode_t mode)
    : target_(std::move(target)) {
  // A hidden name of its own in the target's folder, so that the rename stays on one file
  // system and never meets another writer's file.
  const std::string prefix = "." + target_.filename().string() + ".";
  for (int attempt = 0; attempt < kNameAttempts && !fd_.Valid(); ++attempt) {
    std::filesystem::path temp = target_;
    temp.replace_filename(prefix + TemporarySuffix());
    fd_ = UniqueFd(::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode & 07777));
    if (fd_.Valid()) {
      temp_ = std::move(temp);
    } else if (errno != EEXIST) {
      return;
    }
  }
  if (!fd_.Valid()) return;
  // open took the umask's bits away; the permissions asked for are given whole.
  if ((mode & 07000) || (mode & 0777 & CreationMask())) ::fchmod(fd_.Get(), mode & 07777);
}

ReplacementFile::~ReplacementFile() {
  if (!committed_ && !temp_.empty()) {
    const int saved = errno;
    ::unlink(temp_.c_str());
    errno = saved;
  }
}

bool ReplacementFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_.Get(), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool ReplacementFile::Commit(bool flush) {
  if (!fd_.Valid() || (flush && ::fsync(fd_.Get()) != 0)) return false;
  const int fd = fd_.Release();
  if (::close(fd) != 0) return false;
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) return false;
  committed_ = true;
  if (!flush) return true;
  const std::filesystem::path folder = target_.parent_path();
  return SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

}  // namespace lorvane::fs
