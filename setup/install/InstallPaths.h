#pragma once
// Where a file entry is placed, and what a KIND\path text of the script names.
#include <cstdint>
#include <string>
#include <string_view>

#include "setup/core/FileList.h"
#include "setup/install/InstallFolders.h"

namespace lorvane::setup {

// The folder that a folderKind selects: 32 Windows, 16 system, anything else install.
const std::string& FolderOfKind(std::int32_t folderKind, const InstallFolders& folders);

// The entry's full target path (folder, subfolder and name, one backslash between each),
// without touching the disk.
std::string ComposeTargetPath(const FileEntry& entry, const InstallFolders& folders);

// Selects entry index of files, composes its target path and creates every missing folder
// along it. An index outside the list leaves the cursor, and so the entry, as it was; an
// empty list gives an empty path. A caller that places entries in turn keeps madeFolder: the
// folder of the last path whose folders were made; a path in that same folder is not looked at
// again.
std::string TargetPath(FileList& files, std::int32_t index, const InstallFolders& folders,
                       std::string* madeFolder = nullptr);

// The path a KIND\path text names: the word before the first backslash picks the folder
// ("WINDOWS_FOLDER", "SYSTEM_FOLDER", anything else the install folder), joined to the rest
// by one backslash. A text without a backslash is all rest, in the install folder.
std::string ResolveFolderPath(std::string_view text, const InstallFolders& folders);

}  // namespace lorvane::setup
