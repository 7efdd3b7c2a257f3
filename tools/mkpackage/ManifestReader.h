#pragma once
// Reads a TOML manifest into a BuildPlan. Texts are UTF-8 in the manifest and GBK in the
// plan; host file names are taken relative to the manifest's folder. Any fault (a text that
// its field cannot hold, an unknown key, a missing source file) throws ManifestError naming
// the manifest field.
#include <filesystem>

#include "tools/mkpackage/BuildPlan.h"

namespace lorvane::mkpackage {

BuildPlan ReadManifest(const std::filesystem::path& manifestPath);

}  // namespace lorvane::mkpackage
