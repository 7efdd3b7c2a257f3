#pragma once
// Windows path arithmetic for shell links (GBK-aware: a trail byte is never taken for "\").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::shell {

// The components of a path between backslashes; empty components are dropped.
std::vector<std::string_view> SplitWinPath(std::string_view path);

// The folder part of a path: everything before its last backslash ("C:\App" for
// "C:\App\app.exe"; "C:" for "C:\app.exe").
std::string_view ParentWinPath(std::string_view path);

// The path of `target` relative to `folder` as the shell stores it: ".\a.txt" in the same
// folder, "..\..\App\app.exe" further off. Nothing when they are on different drives. Both
// paths are absolute; components compare without regard to ASCII case.
std::optional<std::string> RelativeWinPath(std::string_view folder, std::string_view target);

}  // namespace lorvane::shell
