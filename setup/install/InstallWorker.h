#pragma once
// The install worker of the copying page: places every file entry, runs setup.bat, writes the
// uninstaller, the file types, right-click entries and the install path, keeps the view
// informed and ends on the finish page.
#include <string>
#include <vector>

#include "setup/install/InstallContext.h"
#include "setup/install/InstallFault.h"
#include "setup/install/InstallView.h"

namespace lorvane::setup {

// A file or registry entry that the install could not write.
struct InstallFailure {
  std::string path;  // the target path, or the registry key (root included), GBK
  InstallFault fault;
};

// Runs the whole install once. A right-click entry whose program is missing has its menu text
// cleared in context.settings, so that the install log does not list it. What could not be
// written does not stop the install; when anything failed, a message box lists every failure
// with its reason just before the finish page. Returns those failures.
std::vector<InstallFailure> RunInstall(InstallContext& context, InstallView& view);

// The text of that message box, in GBK: the first 20 failures and how many more there are.
std::string FailureListText(const std::vector<InstallFailure>& failures, bool chinese);

}  // namespace lorvane::setup
