/*
 * Implements File on a plain host descriptor. Open resolves the Windows path, checks the status,
 * opens the host file, takes a shared lock on it, and only then empties it, marks it as written
 * and hands the descriptor to the object. Reads and writes go straight to that descriptor, with
 * line ends converted on the way in text mode. ReadAt and CopyRangeTo work from offsets given by
 * the caller and refuse text mode. Closing the descriptor also ends the lock, so the two share one
 * lifetime.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <utility>

#include "platform/fs/FileLock.h"
#include "platform/fs/Files.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/StoredInfo.h"
#include "platform/fs/UniqueFd.h"
#include "platform/fs/WriteBytes.h"

namespace lorvane::fs {
namespace {

// Text is converted in pieces of this many bytes; a piece made up of "\n" alone doubles to 65536
// bytes.
constexpr std::size_t kTextChunk = 32768;
constexpr std::size_t kCopyChunk = 65536;

bool Writes(File::Mode mode) { return mode != File::Mode::Read; }

int OpenFlags(File::Mode mode) {
  switch (mode) {
    case File::Mode::Read:
      return O_RDONLY;
    case File::Mode::Write:
      return O_WRONLY | O_CREAT;  // emptied once held, see Open
    case File::Mode::ReadWrite:
      return O_RDWR;
    case File::Mode::Append:
      return O_WRONLY | O_CREAT;
  }
  return O_RDONLY;
}

// Opens the host file; created tells whether it did not exist before.
UniqueFd OpenHost(const std::filesystem::path& host, File::Mode mode, bool& created) {
  const int flags = OpenFlags(mode) | O_CLOEXEC;
  created = false;
  if (flags & O_CREAT) {
    // O_EXCL makes the kernel say whether this call made the file; a separate existence test could
    // be outdated by the time of the open. EEXIST leads to the plain open below.
    UniqueFd fd(::open(host.c_str(), flags | O_EXCL, 0666));
    if (fd.Valid() || errno != EEXIST) {
      created = fd.Valid();
      return fd;
    }
  }
  return UniqueFd(::open(host.c_str(), flags, 0666));
}

// A new file is an archive file created now; a rewritten one gets its archive bit back.
void MarkWritten(const std::filesystem::path& host, bool created) {
  // An existing file without stored info starts from the defaults; its creation time is left
  // alone. Stored attributes 0x02 become 0x22, while 0x22 returns early and saves a write.
  StoredInfo info = created ? StoredInfo{} : ReadStoredInfo(host).value_or(StoredInfo{});
  if (created) info.creationTime = FileTimeNow();
  if (!created && (info.attributes & kAttrArchive)) return;
  info.attributes |= kAttrArchive;
  WriteStoredInfo(host, info);
}

// ENOENT names a missing file when its folder is there, else a missing path.
std::uint32_t OpenError(const std::filesystem::path& host, int error) {
  if (error != ENOENT) return ErrorFromErrno(error);
  std::error_code ec;
  return std::filesystem::is_directory(host.parent_path(), ec) ? kErrorFileNotFound
                                                               : kErrorPathNotFound;
}

// The layer's own exclusive holds (a delete, a replacement) last moments, so an opener waits
// for them; a file another program keeps locked is refused, as Windows refuses a file opened
// without sharing, rather than waited on for ever.
constexpr std::chrono::milliseconds kSharedHoldWait{2000};

// Only EWOULDBLOCK, a lock still held by another after the wait, counts as a refusal.
bool HoldShared(int fd) {
  const auto held = FileLock::LockDescriptor(fd, FileLock::Mode::Shared, kSharedHoldWait);
  // A file system without locks: the file is opened unheld.
  return held || held.error().error != EWOULDBLOCK;
}

}  // namespace

File::~File() { Close(); }

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), text_(other.text_), path_(std::move(other.path_)) {}

File& File::operator=(File&& other) noexcept {
  // Without this test a self-move would close the very descriptor it is about to take.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    text_ = other.text_;
    path_ = std::move(other.path_);
  }
  return *this;
}

bool File::Open(std::string_view path, Mode mode, bool textMode) {
  Close();
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return false;
  const std::filesystem::path& host = resolved->host;
  const auto status = HostStatus(*resolved);
  // No status means nothing is there yet, which OpenHost settles by creating the file or failing.
  // The read-only attribute stops the writing modes, not Read.
  if (status && (status->isFolder || (Writes(mode) && (status->attributes & kAttrReadOnly))))
    return Fail(kErrorAccessDenied);
  bool created = false;
  UniqueFd fd = OpenHost(host, mode, created);
  if (!fd.Valid()) return Fail(OpenError(host, errno));
  if (created) NoteCreated(host);
  struct stat st {};
  // Asks the descriptor, not the path, so the answer is about what was really opened, even if the
  // name has changed hands since the status was read.
  if (::fstat(fd.Get(), &st) != 0 || S_ISDIR(st.st_mode)) return Fail(kErrorAccessDenied);
  if (!HoldShared(fd.Get())) return Fail(kErrorSharingViolation);
  // Emptied only once held, so a file that is refused keeps its bytes.
  if (mode == Mode::Write && !created && S_ISREG(st.st_mode) && ::ftruncate(fd.Get(), 0) != 0)
    return Fail();
  if (Writes(mode)) MarkWritten(host, created);
  if (mode == Mode::Append && ::lseek(fd.Get(), 0, SEEK_END) < 0) return Fail();
  // The object takes the descriptor only after every step has succeeded; a failed Open leaves it
  // closed, with the earlier file already closed too.
  fd_ = fd.Release();
  text_ = textMode;
  path_ = std::string(path);
  return true;
}

void File::Close() {
  if (fd_ >= 0) ::close(fd_);
  // Back to -1, so a second Close or the destructor cannot close a number the system has since
  // given to another file.
  fd_ = -1;
  path_.clear();
}

std::int64_t File::Read(void* buffer, std::size_t count) {
  if (fd_ < 0) return -1;
  if (count == 0) return 0;
  if (text_) return ReadText(static_cast<char*>(buffer), count);
  ssize_t got = 0;
  do {
    got = ::read(fd_, buffer, count);
  } while (got < 0 && errno == EINTR);
  return got;
}

// Converts in place, which works because out never runs ahead of in: "a\r\nb" is read as 4 bytes
// and returned as the 3 bytes "a\nb". A read that got bytes yields at least one, so 0 still means
// the end.
std::int64_t File::ReadText(char* buffer, std::size_t count) {
  ssize_t got = 0;
  do {
    got = ::read(fd_, buffer, count);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) return got;
  const auto length = static_cast<std::size_t>(got);
  std::size_t out = 0;
  for (std::size_t in = 0; in < length; ++in) {
    if (buffer[in] == '\r') {
      if (in + 1 < length && buffer[in + 1] == '\n') {
        buffer[out++] = '\n';
        ++in;
        continue;
      }
      if (in + 1 == length) {
        // A "\r" that ends this read: the next byte on disk decides what it is.
        char next = 0;
        // With count 2 on "a\r\nb" the first read stops after "\r"; this one takes the "\n", the
        // caller gets "a\n", and the next read starts at "b".
        const ssize_t peeked = ::read(fd_, &next, 1);
        if (peeked == 1 && next == '\n') {
          buffer[out++] = '\n';
          continue;
        }
        // The peeked byte belongs to the next read, so the position steps back over it and the
        // "\r" is kept as it is.
        if (peeked == 1) ::lseek(fd_, -1, SEEK_CUR);
      }
    }
    buffer[out++] = buffer[in];
  }
  return static_cast<std::int64_t>(out);
}

std::int64_t File::ReadAt(std::int64_t offset, void* buffer, std::size_t count) {
  if (fd_ < 0 || text_ || offset < 0) return -1;
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  // pread may return less than asked before the end of the file, so it is repeated until count is
  // reached or it returns 0.
  while (done < count) {
    const ssize_t got = ::pread(fd_, bytes + done, count - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return done > 0 ? static_cast<std::int64_t>(done) : (Fail(), -1);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<std::int64_t>(done);
}

std::int64_t File::CopyRangeTo(int targetDescriptor, std::int64_t offset, std::int64_t length) {
  if (fd_ < 0 || targetDescriptor < 0 || text_ || offset < 0 || length < 0) return -1;
  off_t from = offset;
  std::int64_t done = 0;
  while (done < length) {
    const auto want = static_cast<std::size_t>(length - done);
    // The kernel advances from and the target's own position together, so after a break the buffer
    // loop can go on at offset + done without a gap or an overlap.
    const ssize_t copied = ::copy_file_range(fd_, &from, targetDescriptor, nullptr, want, 0);
    if (copied < 0 && errno == EINTR) continue;
    if (copied < 0) break;  // not between these files: copied through a buffer below
    if (copied == 0) return done;
    done += copied;
  }
  std::array<char, kCopyChunk> buffer;
  while (done < length) {
    // If the kernel copied nothing of 100000 bytes, the loop moves 65536 and then 34464.
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(length - done, kCopyChunk));
    const std::int64_t got = ReadAt(offset + done, buffer.data(), want);
    if (got < 0) return -1;
    if (got == 0) break;
    if (!WriteBytes(targetDescriptor, {buffer.data(), static_cast<std::size_t>(got)})) {
      Fail();
      return -1;
    }
    done += got;
  }
  return done;
}

bool File::Write(const void* data, std::size_t count) {
  if (fd_ < 0) return false;
  const char* bytes = static_cast<const char*>(data);
  if (!text_) return WriteAll(bytes, count);
  std::string converted;
  for (std::size_t done = 0; done < count;) {
    const std::size_t chunk = std::min(kTextChunk, count - done);
    converted.clear();
    for (std::size_t i = 0; i < chunk; ++i) {
      // "a\nb" goes out as the four bytes "a\r\nb"; count and done measure the caller's bytes, not
      // the converted ones.
      if (bytes[done + i] == '\n') converted += '\r';
      converted += bytes[done + i];
    }
    if (!WriteAll(converted.data(), converted.size())) return false;
    done += chunk;
  }
  return true;
}

bool File::WriteAll(const char* data, std::size_t count) {
  return WriteBytes(fd_, {data, count}) || Fail();
}

// Write keeps nothing back in the object, so there is nothing to push out; this does not sync to
// disk.
bool File::Flush() { return fd_ >= 0; }

bool File::Seek(std::int64_t offset) {
  return fd_ >= 0 && offset >= 0 && ::lseek(fd_, offset, SEEK_SET) >= 0;
}

bool File::SeekFromEnd(std::int64_t offset) {
  // An offset of -10 in a 100-byte file gives position 90; one that reaches before the start makes
  // lseek fail.
  return fd_ >= 0 && offset <= 0 && ::lseek(fd_, offset, SEEK_END) >= 0;
}

std::int64_t File::Position() const { return fd_ >= 0 ? ::lseek(fd_, 0, SEEK_CUR) : -1; }

std::int64_t File::Size() const {
  struct stat st {};
  return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? st.st_size : -1;
}

}  // namespace lorvane::fs
