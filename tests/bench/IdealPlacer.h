#pragma once
// The peer of setup's copying page: the least a placer of a package's entries must do. For
// each entry: open(O_EXCL) beside the target, copy_file_range of the stored bytes or the LZW
// decoder and one write, one fsetxattr for the attributes, futimens, rename; every folder made
// once; and, as setup does, one syncfs at the end.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lorvane::bench {

struct PackageEntry {
  std::filesystem::path relativePath;  // below the install folder, host form
  bool compressed = false;
  std::int64_t offset = 0;
  std::int64_t length = 0;
};

// The file list of a package, read back with mkpackage show --json; empty on failure.
std::vector<PackageEntry> ReadPackageEntries(const std::filesystem::path& package);

struct IdealRun {
  double seconds = -1;     // placing every entry, syncfs included
  double syncSeconds = 0;  // of which the syncfs
};

// Places entries of package below folder (which must not exist).
IdealRun PlaceIdeally(const std::filesystem::path& package,
                      const std::vector<PackageEntry>& entries,
                      const std::filesystem::path& folder);

}  // namespace lorvane::bench
