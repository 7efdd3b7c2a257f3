#pragma once
// Placing one file entry of the package on the disk.
#include <cstdint>

#include "setup/install/InstallContext.h"

namespace lorvane::setup {

// Puts entry index of the file list at its target path (creating the folders along it): a
// missing target is always placed; an existing one is replaced by copy policy 64, after the
// overwrite question has been answered with OK by policy 256, and kept otherwise. A placed
// entry gets its fileTimes; a dll or ocx target is then registered, whether placed or kept.
// Failures are silent. Always 1: the install goes on with the next entry whatever happened.
// An index outside the list does nothing.
int PlaceFile(InstallContext& context, std::int32_t index);

}  // namespace lorvane::setup
