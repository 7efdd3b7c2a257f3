// Status, attributes and times of files and folders.
#include "platform/fs/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/fs/FileTimes.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/StoredInfo.h"

namespace lorvane::fs {
namespace {

bool SetHostWritable(const std::filesystem::path& host, bool writable) {
  struct stat st{};
  if (::stat(host.c_str(), &st) != 0) return false;
  const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
  // Writable again means writable for the owner; the group and others keep what umask gives.
  const mode_t mode = writable ? (st.st_mode | S_IWUSR) : (st.st_mode & ~writeBits);
  return (mode & 07777) == (st.st_mode & 07777) || ::chmod(host.c_str(), mode & 07777) == 0;
}

}  // namespace

std::optional<FileStatus> GetStatus(std::string_view path) {
  const auto host = ToHostPath(path);
  if (!host) return std::nullopt;
  auto status = HostStatus(*host);
  if (!status) SetLastError(kErrorFileNotFound);
  return status;
}

bool Exists(std::string_view path) { return GetStatus(path).has_value(); }

std::uint32_t GetAttributes(std::string_view path) {
  const auto status = GetStatus(path);
  return status ? status->attributes : kInvalidAttributes;
}

bool SetAttributes(std::string_view path, std::uint32_t attributes) {
  const auto host = ToHostPath(path);
  if (!host) return false;
  const auto status = HostStatus(*host);
  if (!status) return Fail(kErrorFileNotFound);
  if (status->attributes & kAttrReparsePoint) return true;
  const std::uint32_t wanted = attributes & kSettableAttributes;
  StoredInfo info = ReadStoredInfo(*host).value_or(StoredInfo{});
  info.attributes = status->isFolder ? wanted : wanted & ~kAttrReadOnly;
  if (!status->isFolder && !(wanted & kAttrReadOnly) && !SetHostWritable(*host, true)) return Fail();
  if (!WriteStoredInfo(*host, info)) return Fail();
  if (!status->isFolder && (wanted & kAttrReadOnly) && !SetHostWritable(*host, false)) return Fail();
  return true;
}

bool SetFileTimes(std::string_view path, std::optional<FileTime> creation,
                  std::optional<FileTime> lastWrite) {
  const auto host = ToHostPath(path);
  if (!host) return false;
  if (!HostStatus(*host)) return Fail(kErrorFileNotFound);
  if (lastWrite) {
    const auto time = ToTimespec(*lastWrite);
    if (!time) return Fail(kErrorAccessDenied);
    timespec times[2]{};
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = *time;
    if (::utimensat(AT_FDCWD, host->c_str(), times, 0) != 0) return Fail();
  }
  if (creation) {
    StoredInfo info = ReadStoredInfo(*host).value_or(StoredInfo{});
    info.creationTime = *creation;
    if (!WriteStoredInfo(*host, info)) return Fail();
  }
  return true;
}

}  // namespace lorvane::fs
