/*
 * Reads or replaces a host file in one call, handing failures back as a Result. Replacement is
 * left to ReplacementFile; reading checks type and size before it allocates anything.
 */
#include "platform/fs/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/fs/ReplacementFile.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {

Result<void> ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
  auto file = ReplacementFile::Create(path);
  if (!file) return tl::unexpected(std::move(file.error()));
  // An early return destroys file, and its destructor removes the temporary.
  if (auto written = file->Write(bytes); !written) return written;
  return file->Commit();
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return FailedErrno("cannot open " + path.string());
  struct stat st {};
  // Asked of the open descriptor, not the path, so the answer belongs to the very file that is
  // read even if the path is renamed over meanwhile.
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
    return Failed("not a regular file: " + path.string());
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return Failed("file too large: " + path.string());
  // The size is fixed here: bytes appended later are not read.
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FailedErrno("cannot read " + path.string());
    if (n == 0) break;  // shrank while reading
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace lorvane::fs
