#pragma once
// ShowWindow values, as shell links and ShellExecute carry them.
namespace lorvane::shell {

inline constexpr int kSwHide = 0;
inline constexpr int kSwShowNormal = 1;
inline constexpr int kSwShowMaximized = 3;
inline constexpr int kSwShow = 5;
inline constexpr int kSwShowMinNoActive = 7;

}  // namespace lorvane::shell
