#pragma once
// Writes a package from a build plan: the stub, the payload (pictures, icon, then every file,
// plain or as a one-member HGLZ stream), the scrambled script and the trailer
// "&LEN:<length>,SEEK:<offset>.". Files are streamed, so memory does not grow with them.
#include <cstdint>
#include <filesystem>

#include "tools/mkpackage/BuildPlan.h"

namespace lorvane::mkpackage {

struct BuildSummary {
  std::int64_t packageSize = 0;
  std::size_t fileCount = 0;
};

// Throws ManifestError for a source that cannot be read (naming its manifest field) and
// std::runtime_error for a stub or output fault; the target is then left untouched.
BuildSummary BuildPackage(BuildPlan plan, const std::filesystem::path& stub,
                          const std::filesystem::path& output);

}  // namespace lorvane::mkpackage
