#include "platform/fs/ReplacementFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace lorvane::fs {

namespace {

bool SyncFolder(const std::filesystem::path& folder) {
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.Valid() && ::fsync(dir.Get()) == 0;
}

}  // namespace

ReplacementFile::ReplacementFile(std::filesystem::path target) : target_(std::move(target)) {
  // A hidden name of its own in the target's folder, so that the rename stays on one file
  // system and never meets another writer's file.
  std::filesystem::path pattern = target_;
  pattern.replace_filename("." + target_.filename().string() + ".XXXXXX");
  std::string name = pattern.string();
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  fd_ = UniqueFd(::mkostemp(buffer.data(), O_CLOEXEC));
  if (!fd_.Valid()) return;
  temp_ = buffer.data();
  // The permissions a file written in place would have: the target's own, else the default.
  struct stat st {};
  mode_t mode = 0;
  if (::stat(target_.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd_.Get(), mode);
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
