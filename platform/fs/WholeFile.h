#pragma once
// A host file read or replaced as one run of bytes.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace lorvane::fs {

// Replaces the file with bytes through a ReplacementFile: written beside, flushed to disk,
// renamed over it and the folder flushed, so it holds either the old or the new content.
Result<void> ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// The bytes of a regular file of at most maxBytes bytes; a missing file fails with ENOENT.
Result<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace lorvane::fs
