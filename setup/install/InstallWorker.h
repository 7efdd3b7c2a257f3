#pragma once
// The install worker of the copying page: places every file entry, runs setup.bat, writes the
// uninstaller, the file types, right-click entries and the install path, keeps the view
// informed and ends on the finish page.
#include "setup/install/InstallContext.h"
#include "setup/install/InstallView.h"

namespace lorvane::setup {

// Runs the whole install once. A right-click entry whose program is missing has its menu text
// cleared in context.settings, so that the install log does not list it.
void RunInstall(InstallContext& context, InstallView& view);

}  // namespace lorvane::setup
