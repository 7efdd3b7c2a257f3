#pragma once
// The script's keywords for a file's folder kind and copy policy. The parse knows
// WINDOWS_FOLDER, SYSTEM_FOLDER, NOTEXIST_COPY and ASK_COPY and takes any other word for the
// install folder and for overwriting; the builder writes INSTALL_FOLDER and ALWAYS_COPY there.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "setup/core/FileEntry.h"

namespace lorvane::mkpackage {

using ScriptWord = std::pair<std::string_view, std::int32_t>;

inline constexpr std::array<ScriptWord, 3> kFolderKindWords{{
    {"INSTALL_FOLDER", setup::kInstallFolderKind},
    {"WINDOWS_FOLDER", setup::kWindowsFolderKind},
    {"SYSTEM_FOLDER", setup::kSystemFolderKind},
}};

inline constexpr std::array<ScriptWord, 3> kCopyPolicyWords{{
    {"ALWAYS_COPY", setup::kOverwriteCopy},
    {"NOTEXIST_COPY", setup::kKeepExistingCopy},
    {"ASK_COPY", setup::kAskCopy},
}};

// The word of a value; the first word (the "any other" one) for a value not listed.
constexpr std::string_view WordOf(std::span<const ScriptWord> words, std::int32_t value) {
  for (const auto& [word, number] : words)
    if (number == value) return word;
  return words.front().first;
}

}  // namespace lorvane::mkpackage
