#pragma once
// Where extract puts an entry below its output folder: the folder kind's word, then the
// subfolder and name split at backslashes (and slashes, which Windows also takes as
// separators), converted to UTF-8. Names from the package are untrusted: a ".." component, or
// a name with nothing left, is refused, so nothing is ever written outside the output folder.
#include <filesystem>
#include <optional>

#include "setup/core/FileEntry.h"

namespace lorvane::mkpackage {

// Nothing when the entry's path is unsafe.
std::optional<std::filesystem::path> ExtractPath(const setup::FileEntry& entry);

}  // namespace lorvane::mkpackage
