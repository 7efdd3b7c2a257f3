#pragma once
// Windows folders as the real host folders they name, so that two names of one place (another
// case, "..", a link, the host drive Z:) compare equal.
#include <filesystem>
#include <optional>
#include <string_view>

namespace lorvane::vevove {

// The host path of a Windows path, "." and ".." folded; nothing when it has none.
std::optional<std::filesystem::path> HostPathOf(std::string_view winPath);

// The real folder: links resolved, "." and ".." folded; a missing tail kept as written.
std::optional<std::filesystem::path> RealFolder(const std::filesystem::path& host);

// The real folder of a Windows folder; nothing when it has no host path.
std::optional<std::filesystem::path> RealFolderOf(std::string_view winFolder);

}  // namespace lorvane::vevove
