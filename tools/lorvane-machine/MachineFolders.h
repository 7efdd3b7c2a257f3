#pragma once
// The folders that `folder` and `init` name.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/Machine.h"

namespace lorvane::machine_tool {

inline constexpr std::array<std::string_view, 9> kFolderNames{
    "windows",  "system",   "temp",    "desktop",    "startmenu",
    "programs", "personal", "cookies", "quicklaunch"};

// The folder's Windows path (GBK, without trailing backslash), nothing for another name.
std::optional<std::string> NamedFolder(const fs::Machine& machine, std::string_view name);

}  // namespace lorvane::machine_tool
