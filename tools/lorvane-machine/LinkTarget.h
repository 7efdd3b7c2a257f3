#pragma once
// What a shortcut of the machine starts, as the shell reads it from the .lnk file.
#include <optional>
#include <string>
#include <string_view>

#include "platform/shell/ShellLinkData.h"

namespace lorvane::machine_tool {

// True for a path whose last name ends in ".lnk", in any case.
bool IsLinkPath(std::string_view winPath);

// The link's target (GBK Windows path): its local path, else its relative path taken from the
// link's folder; nothing when the link names neither.
std::optional<std::string> LinkTarget(const shell::ShellLinkData& link,
                                      std::string_view lnkWinPath);

}  // namespace lorvane::machine_tool
