#pragma once
// Host files named by the manifest: resolved against the manifest's folder and checked to be
// readable regular files, so a missing file is reported with the field that names it.
#include <filesystem>
#include <optional>
#include <string_view>

#include "tools/mkpackage/BuildPlan.h"
#include "tools/mkpackage/ManifestTable.h"

namespace lorvane::mkpackage {

std::optional<PayloadSource> TakeSourceFile(ManifestTable& table, std::string_view key,
                                            const std::filesystem::path& baseFolder);

}  // namespace lorvane::mkpackage
