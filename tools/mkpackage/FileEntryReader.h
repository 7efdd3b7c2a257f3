#pragma once
// One [[files]] table of the manifest: its source file and every FileEntry field.
#include <filesystem>

#include "tools/mkpackage/BuildPlan.h"
#include "tools/mkpackage/ManifestTable.h"

namespace lorvane::mkpackage {

PlannedFile ReadFileEntry(ManifestTable& table, const std::filesystem::path& baseFolder);

}  // namespace lorvane::mkpackage
