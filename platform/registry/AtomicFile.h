#pragma once
// Whole-file reads and atomic replacement of a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::registry {

// Writes bytes to a file beside path, flushes it to disk, renames it over path and flushes
// the folder: afterwards path holds either the old or the new content, never a mix.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string& error);

enum class ReadStatus { Ok, Missing, Failed };

// Reads a whole file of at most maxBytes bytes.
ReadStatus ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                         std::string& bytes, std::string& error);

}  // namespace lorvane::registry
