#pragma once
// Where shortcuts go, how their files are named, and writing one.
#include <string>
#include <string_view>

#include "setup/core/FileEntry.h"

namespace lorvane::setup {

enum class ShortcutPlace { QuickLaunch, Desktop, StartMenu, ProgramGroup };

// A shell folder of the machine by its CSIDL, ending with a backslash; empty for a CSIDL
// without a folder.
std::string SpecialFolderPath(int csidl);

// The folder of a place, ending with a backslash: Quick Launch below the profile (the cookies
// folder's parent), the desktop folder, the Start menu folder itself, and for the program
// group the Programs folder that the groups live in.
std::string SpecialFolderPath(ShortcutPlace place);

// The .lnk path of entry's shortcut at place: its shortcutName, or else its name up to the
// first dot, then ".lnk"; a program-group link sits in Programs\<productName>\, one folder
// deeper when the entry has a shortcutGroupFolder.
std::string ShortcutPath(const FileEntry& entry, ShortcutPlace place, std::string_view productName);

// Writes the link file at link pointing at target, with the target's folder as working
// folder, the description, and show command SW_SHOW; no arguments, icon or hot key. False when
// the link cannot be written (its path is limited to 259 characters).
bool CreateShortcut(std::string_view target, std::string_view link, std::string_view description);

}  // namespace lorvane::setup
