#pragma once
// The DOS attributes and creation time that a host file system has no place for, kept in the
// extended attribute user.lorvane.dos of the file.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/fs/Files.h"

namespace lorvane::fs {

struct StoredInfo {
  std::uint32_t attributes = 0;  // settable bits only; read-only of files lives in the mode
  std::optional<FileTime> creationTime;

  bool operator==(const StoredInfo&) const = default;
};

// What the file carries; nothing when it carries nothing readable or the file system keeps no
// extended attributes.
std::optional<StoredInfo> ReadStoredInfo(const std::filesystem::path& host);
// The same of an open file.
std::optional<StoredInfo> ReadStoredInfo(int fd);
// False when it could not be stored. A file system without extended attributes counts as stored:
// the bits are lost there and the file reads back with the defaults, which is what we can offer.
bool WriteStoredInfo(const std::filesystem::path& host, const StoredInfo& info);
// The same through an open descriptor of a file we write.
bool WriteStoredInfo(int fd, const StoredInfo& info);

}  // namespace lorvane::fs
