// Status, attributes and times of files and folders.
#include "platform/fs/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/FileTimes.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/StoredInfo.h"

namespace lorvane::fs {
namespace {

// mode is what the file has now.
bool SetHostWritable(const std::filesystem::path& host, mode_t current, bool writable) {
  const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
  // Writable again means writable for the owner; the group and others keep what umask gives.
  const mode_t mode = writable ? (current | S_IWUSR) : (current & ~writeBits);
  return (mode & 07777) == (current & 07777) || ::chmod(host.c_str(), mode & 07777) == 0;
}

// The file reads back as info already, and writing it would be allowed: a file or folder of
// our own that we may write. A write that could be refused is made, so its refusal is reported.
bool AlreadyStored(const std::filesystem::path& host, const HostInfo& current,
                   const StoredInfo& info) {
  if (current.link || current.stored.value_or(StoredInfo{}) != info) return false;
  if (!S_ISREG(current.mode) && !S_ISDIR(current.mode)) return false;
  return current.owner == ::geteuid() && ::faccessat(AT_FDCWD, host.c_str(), W_OK, AT_EACCESS) == 0;
}

bool UpdateStoredInfo(const std::filesystem::path& host, const HostInfo& current,
                      const StoredInfo& info) {
  return AlreadyStored(host, current, info) || WriteStoredInfo(host, info);
}

}  // namespace

std::optional<FileStatus> GetStatus(std::string_view path) {
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return std::nullopt;
  auto status = HostStatus(*resolved);
  if (!status) SetLastError(kErrorFileNotFound);
  return status;
}

bool Exists(std::string_view path) {
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return false;
  return resolved->exists || Fail(kErrorFileNotFound);
}

std::optional<std::uint64_t> GetFileSize(std::string_view path) {
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return std::nullopt;
  if (!resolved->exists) {
    SetLastError(kErrorFileNotFound);
    return std::nullopt;
  }
  if (resolved->seen && S_ISREG(resolved->seen->stx_mode)) return resolved->seen->stx_size;
  const auto status = HostStatus(*resolved);
  if (!status) return std::nullopt;
  return status->size;
}

std::uint32_t GetAttributes(std::string_view path) {
  const auto status = GetStatus(path);
  return status ? status->attributes : kInvalidAttributes;
}

bool SetAttributes(std::string_view path, std::uint32_t attributes) {
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return false;
  const std::filesystem::path& host = resolved->host;
  const auto current = ReadHostInfo(*resolved);
  if (!current) return Fail(kErrorFileNotFound);
  if (current->link) return true;
  const bool folder = current->status.isFolder;
  const std::uint32_t wanted = attributes & kSettableAttributes;
  StoredInfo info = current->stored.value_or(StoredInfo{});
  info.attributes = folder ? wanted : wanted & ~kAttrReadOnly;
  const bool readOnly = !folder && (wanted & kAttrReadOnly);
  if (!folder && !readOnly && !SetHostWritable(host, current->mode, true)) return Fail();
  if (!UpdateStoredInfo(host, *current, info)) return Fail();
  if (readOnly && !SetHostWritable(host, current->mode, false)) return Fail();
  return true;
}

bool SetFileTimes(std::string_view path, std::optional<FileTime> creation,
                  std::optional<FileTime> lastWrite) {
  const auto resolved = ResolveHostPath(path);
  if (!resolved) return false;
  const std::filesystem::path& host = resolved->host;
  const auto current = ReadHostInfo(*resolved);
  if (!current) return Fail(kErrorFileNotFound);
  if (lastWrite) {
    const auto time = ToTimespec(*lastWrite);
    if (!time) return Fail(kErrorAccessDenied);
    timespec times[2]{};
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = *time;
    if (::utimensat(AT_FDCWD, host.c_str(), times, 0) != 0) return Fail();
  }
  if (creation) {
    // Through a link the times are those of what it points at, and so is what it carries.
    const auto stored = current->link ? ReadStoredInfo(host) : current->stored;
    StoredInfo info = stored.value_or(StoredInfo{});
    info.creationTime = *creation;
    if (!UpdateStoredInfo(host, *current, info)) return Fail();
  }
  return true;
}

}  // namespace lorvane::fs
