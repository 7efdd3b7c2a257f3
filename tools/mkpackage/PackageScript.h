#pragma once
// Reads a package's script as setup does at start-up: the trailer in the last bytes, the
// block it points at unscrambled with the script key, the parse into SetupSettings, and the
// same refusals (no trailer, a block or a file's stored range outside the package).
#include <string>

#include "common/ScriptBlock.h"
#include "setup/core/SetupSettings.h"
#include "tools/mkpackage/PackageFile.h"

namespace lorvane::mkpackage {

struct PackageScript {
  ScriptBlockLocation block;
  std::int64_t trailerOffset = 0;  // where the trailer's "&" is
  std::string text;                // the unscrambled script
  setup::SetupSettings settings;
};

// Throws PackageFault naming the first fault that would make setup refuse the package.
PackageScript ReadPackageScript(PackageFile& package);

}  // namespace lorvane::mkpackage
