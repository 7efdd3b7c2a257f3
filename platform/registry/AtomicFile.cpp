/*
 * Reads and replaces whole files for the registry, reporting by return value and an error text.
 * Failed system calls are worded by Describe, while a file of the wrong kind or size gets a fixed
 * message.
 */
#include "platform/registry/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/fs/ReplacementFile.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::registry {
namespace {

// Uses errno as it stands, so call it straight after the failure, before another call can change
// it.
std::string Describe(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string& error) {
  fs::ReplacementFile file(path);
  if (!file.Valid()) {
    error = Describe("cannot create a file beside", path);
    return false;
  }
  if (!file.Write(bytes)) {
    error = Describe("cannot write", file.TempPath());
    return false;
  }
  if (!file.Commit()) {
    error = Describe("cannot replace", path);
    return false;
  }
  return true;
}

// bytes stays untouched until the file has passed the type and size checks; after a failed read it
// has the full size with zeros where nothing arrived, so use it only on Ok.
ReadStatus ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                         std::string& bytes, std::string& error) {
  fs::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    // Missing is told apart from Failed and leaves error unset.
    if (errno == ENOENT) return ReadStatus::Missing;
    error = Describe("cannot open", path);
    return ReadStatus::Failed;
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "not a regular file: " + path.string();
    return ReadStatus::Failed;
  }
  // A file of exactly maxBytes still passes.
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
  // Cuts off the zero filling when the file ended early.
  bytes.resize(done);
  return ReadStatus::Ok;
}

}  // namespace lorvane::registry
