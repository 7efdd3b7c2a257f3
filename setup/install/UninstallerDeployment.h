#pragma once
// The two steps after the last file is placed: the package's own setup.bat, and vevove.exe,
// the uninstaller, written into the install folder with what it needs to know appended.
#include <cstdint>
#include <string_view>

#include "setup/install/InstallContext.h"

namespace lorvane::setup {

// Resource of the running setup program that holds the uninstaller's program image.
inline constexpr std::uint32_t kUninstallerResourceId = 138;
inline constexpr std::string_view kUninstallerResourceType = "EXE";

// Runs <install folder>setup.bat, when there is one, through the shell with the install
// folder as working folder, and returns once it has ended (there is no time limit). A batch
// file that cannot be started is passed over.
void RunSetupBat(const InstallContext& context);

// Writes <install folder>vevove.exe: the uninstaller's image, the package's side picture
// and setup icon, the scrambled uninstaller block and the trailer that locates it, beside the
// target and renamed over it once complete. False (an earlier vevove.exe stays as it was)
// when the running program carries no uninstaller or vevove.exe cannot be written.
bool WriteUninstaller(const InstallContext& context);

}  // namespace lorvane::setup
