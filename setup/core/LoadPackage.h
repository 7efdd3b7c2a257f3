#pragma once
// Start-up reading of the package: the trailer, the scrambled script and its settings.
#include <functional>
#include <string_view>

#include "setup/core/SetupSettings.h"

namespace lorvane::setup {

// Loads the pictures that the settings place in the package; run as the last step.
using PictureLoader = std::function<void(std::string_view packagePath, const SetupSettings&)>;

// Reads the package's script into settings, then calls loadPictures (when given). 1 when the
// script was read; 0 when the package cannot be opened, has no trailer, its script block or
// the stored range of any file entry lies outside the package (a truncated package), or the
// block cannot be copied out and read back.
int LoadPackage(std::string_view packagePath, SetupSettings& settings,
                const PictureLoader& loadPictures = {});

}  // namespace lorvane::setup
