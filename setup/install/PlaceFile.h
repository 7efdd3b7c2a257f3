#pragma once
// Placing one file entry of the package on the disk.
#include <cstdint>

#include "setup/install/InstallContext.h"
#include "setup/install/InstallFault.h"

namespace lorvane::setup {

// Puts entry index of the file list at its target path (creating the folders along it): a
// missing target is always placed; an existing one is replaced by copy policy 64, after the
// overwrite question has been answered with OK by policy 256, and kept otherwise. The bytes
// are written beside the target, given the entry's fileTimes and renamed over the target only
// when complete, so a placement that fails leaves the old file (or none), never a cut one;
// the entry's times then go to whatever file is there. A dll or ocx target is registered,
// whether placed or kept; a failed registration is not reported.
// Returns why the file could not be placed, None when it was placed or kept by its policy.
// An index outside the list does nothing.
InstallFault PlaceFile(InstallContext& context, std::int32_t index);

}  // namespace lorvane::setup
