#pragma once
// The program group folder that the shortcuts of the log reveal, and the folders that its
// removal takes away: the group and each parent below the Programs folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::vevove {

// A GBK path with its ASCII letters lower-cased (trail bytes untouched).
std::string LowerPath(std::string_view path);

// The Programs folder as the walk compares it: with a trailing backslash, lower-cased.
std::string ProgramsFolderForWalk();

// The first shortcut whose lower-cased path holds programs: that path, lower-cased, up to and
// including its last backslash. Nothing when no shortcut lies there.
std::optional<std::string> ProgramGroupOf(const std::vector<std::string>& shortcuts,
                                          std::string_view programs);

// The folders to remove, in order, without trailing backslashes: the group itself (unless it
// is the Programs folder), then each parent while it lies below the Programs folder. The walk
// never reaches the Programs folder nor anything above it.
std::vector<std::string> GroupFolders(std::string_view group, std::string_view programs);

}  // namespace lorvane::vevove
