#pragma once
// What a manifest asks for: the settings of the script, the host files behind every payload
// item, and the file entries in order. Lengths and offsets are filled in while the package
// is written.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "setup/core/FileEntry.h"
#include "setup/core/SetupSettings.h"

namespace lorvane::mkpackage {

// A host file behind a payload item, with the manifest field that named it.
struct PayloadSource {
  std::filesystem::path path;
  std::string field;
};

struct PlannedFile {
  setup::FileEntry entry;  // storedLength and packageOffset are set by the writer
  PayloadSource source;
};

struct BuildPlan {
  setup::SetupSettings settings;  // its fileList stays empty; see files
  std::optional<PayloadSource> sidePicture;
  std::optional<PayloadSource> icon;
  std::optional<PayloadSource> backgroundPicture;
  std::optional<PayloadSource> splashPicture;
  std::vector<PlannedFile> files;
};

}  // namespace lorvane::mkpackage
