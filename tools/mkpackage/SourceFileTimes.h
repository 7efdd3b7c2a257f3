#pragma once
// The times and attributes of a host file as a fileTimes text would carry them.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "tools/mkpackage/FileTimesText.h"

namespace lorvane::mkpackage {

struct SourceFileTimes {
  LocalTime creation;  // the birth time where the file system keeps one, else last write
  LocalTime lastWrite;
  std::uint8_t attributes = kArchiveAttribute;  // plus read-only without an owner write bit
};

// Nothing when the file cannot be examined.
std::optional<SourceFileTimes> ReadSourceFileTimes(const std::filesystem::path& path);

}  // namespace lorvane::mkpackage
