#pragma once
// Shortcuts as IShellLink and IPersistFile make them: the fields a program sets on the link
// object, saved as a .lnk file of the shell-link binary format, and read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shell/ShellLinkData.h"
#include "platform/shell/ShowCommand.h"

namespace lorvane::shell {

// Texts are GBK Windows paths and texts; an empty text is not stored.
struct ShellLink {
  std::string target;  // SetPath: an absolute path on a drive (C:\App\app.exe)
  std::string arguments;
  std::string workingFolder;
  std::string description;
  std::string iconPath;
  int iconIndex = 0;
  int showCommand = kSwShowNormal;  // stored as given; readers act on 1, 3 or 7
  std::uint16_t hotKey = 0;
};

// Writes the link to lnkWinPath (replacing a file there), with the target's attributes, times
// and size when it exists, the type and a serial of its drive, and its path relative to the
// link's folder. False, and no file, when the target is not an absolute drive path of at most
// 259 bytes, the link's path is over 259 characters, a text is over the format's limits, or
// the file cannot be written.
bool SaveShellLink(const ShellLink& link, std::string_view lnkWinPath);

// The stored fields of the link at lnkWinPath; nothing when it cannot be read or is not a
// sound link file.
std::optional<ShellLinkData> LoadShellLink(std::string_view lnkWinPath);

}  // namespace lorvane::shell
