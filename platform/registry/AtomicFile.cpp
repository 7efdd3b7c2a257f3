#include "platform/registry/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace lorvane::registry {
namespace {

// A descriptor closed on destruction.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Get() const { return fd_; }
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

std::string Describe(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.Get() >= 0 && ::fsync(dir.Get()) == 0;
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string& error) {
  // One fixed name is enough: writers hold the registry's exclusive lock, and a file left by
  // a writer that died is simply truncated by the next one.
  std::filesystem::path temp = path;
  temp += ".new";
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.Get() < 0) {
    error = Describe("cannot create", temp);
    return false;
  }
  if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
    error = Describe("cannot write", temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = Describe("cannot replace", path);
    ::unlink(temp.c_str());
    return false;
  }
  std::filesystem::path folder = path.parent_path();
  if (!SyncFolder(folder.empty() ? std::filesystem::path(".") : folder)) {
    error = Describe("cannot flush folder of", path);
    return false;
  }
  return true;
}

ReadStatus ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                         std::string& bytes, std::string& error) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return ReadStatus::Missing;
    error = Describe("cannot open", path);
    return ReadStatus::Failed;
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "not a regular file: " + path.string();
    return ReadStatus::Failed;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    error = "file too large: " + path.string();
    return ReadStatus::Failed;
  }
  bytes.assign(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Describe("cannot read", path);
      return ReadStatus::Failed;
    }
    if (n == 0) break;  // shrank while reading
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return ReadStatus::Ok;
}

}  // namespace lorvane::registry
