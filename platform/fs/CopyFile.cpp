// CopyFile: bytes, attributes and last-write time.
#include <unistd.h>

#include <array>

#include "platform/fs/Files.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"

namespace lorvane::fs {
namespace {

// Moves up to 64 KiB at a time and writes just the bytes each read returned; a read of 0 is the
// end of the source.
bool CopyBytes(File& in, File& out) {
  std::array<char, 65536> buffer;
  for (;;) {
    const std::int64_t got = in.Read(buffer.data(), buffer.size());
    if (got < 0) return false;
    if (got == 0) return true;
    if (!out.Write(buffer.data(), static_cast<std::size_t>(got))) return false;
  }
}

}  // namespace

bool CopyFile(std::string_view source, std::string_view target, bool failIfExists) {
  const auto sourceHost = ToHostPath(source);
  const auto targetHost = ToHostPath(target);
  if (!sourceHost || !targetHost) return false;
  const auto from = HostStatus(*sourceHost);
  if (!from) return Fail(kErrorFileNotFound);
  if (from->isFolder) return Fail(kErrorAccessDenied);
  if (const auto to = HostStatus(*targetHost)) {
    // Tested before the target's own state, so with failIfExists a read-only target reports that
    // it exists, not that access is denied.
    if (failIfExists) return Fail(kErrorFileExists);
    if (to->isFolder || (to->attributes & kAttrReadOnly)) return Fail(kErrorAccessDenied);
    // Truncating the target would destroy the source when both are one file.
    std::error_code ec;
    if (std::filesystem::equivalent(*sourceHost, *targetHost, ec))
      return Fail(kErrorSharingViolation);
  }
  File in;
  File out;
  // The source is opened first: if that fails, the target is never opened for writing and keeps
  // its content.
  if (!in.Open(source, File::Mode::Read) || !out.Open(target, File::Mode::Write)) return false;
  if (!CopyBytes(in, out)) {
    out.Close();
    // As on Windows, a failed copy leaves no partial target.
    if (::unlink(targetHost->c_str()) == 0) NoteRemoved(*targetHost);
    return Fail(kErrorAccessDenied);
  }
  out.Close();
  // Done after the close, since writing would move the last-write time. The attributes come last,
  // so a read-only source does not make the target read-only while it is still being changed.
  SetFileTimes(target, FileTimeNow(), from->lastWriteTime);
  SetAttributes(target, from->attributes);
  return true;
}

}  // namespace lorvane::fs
