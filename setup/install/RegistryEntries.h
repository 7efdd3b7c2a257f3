#pragma once
// What the install writes into the machine's registry: file-type associations, the
// right-click entries for files and folders, and the application's own key. All texts are
// GBK; a backslash in a menu text or key name makes nested keys. A key that cannot be made or
// opened simply does not get its value, and the install goes on; each operation returns the
// first fault it met (None when everything was written), so that the install can list it.
#include <cstddef>
#include <string_view>

#include "setup/install/InstallFault.h"

namespace lorvane::setup {

// A value text longer than this is not written (see RegistryEntries.cpp).
inline constexpr std::size_t kMaxRegistryValueText = 255;

// HKEY_CLASSES_ROOT\.<ext> = "<ext>file", and under "<ext>file": DefaultIcon =
// "<program>,0" and shell\open\command = "<program> %1".
InstallFault RegisterFileType(std::string_view extension, std::string_view programPath);

// HKEY_CLASSES_ROOT\*\shell\<menu>\command = programPath (no arguments).
InstallFault AddFileRightClick(std::string_view programPath, std::string_view menuText);

// HKEY_CLASSES_ROOT\folder\shell\<menu>\command = programPath (no arguments).
InstallFault AddFolderRightClick(std::string_view programPath, std::string_view menuText);

// HKEY_CURRENT_USER\Software\<registryKeyName>: "Company" (only when companyName is not
// empty) and "Install_Path" = installFolder. An empty registryKeyName writes nothing.
InstallFault WriteInstallPath(std::string_view registryKeyName, std::string_view companyName,
                              std::string_view installFolder);

}  // namespace lorvane::setup
