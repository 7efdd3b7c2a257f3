/*
 * Turns a package file into filled settings in a fixed order: extract the script block, parse it,
 * check the file ranges, load the pictures. Each step needs the one before it, and the first
 * failure ends the run with 0.
 */
#include "setup/core/LoadPackage.h"

#include <algorithm>

#include "common/FieldText.h"
#include "common/FileRange.h"
#include "common/ScriptBlock.h"
#include "setup/core/ScriptParser.h"

namespace lorvane::setup {
namespace {

// A package without file entries passes, since all_of is true for an empty list.
bool FilesInsidePackage(const FileList& files, std::int64_t packageSize) {
  return std::ranges::all_of(files.Entries(), [packageSize](const FileEntry& e) {
    return ContainsRange(packageSize, e.packageOffset, e.storedLength);
  });
}

}  // namespace

int LoadPackage(std::string_view packagePath, SetupSettings& settings,
                const PictureLoader& loadPictures) {
  FieldText script;
  const auto block = ExtractScriptBlock(packagePath, script);
  if (!block) return 0;
  // From here on settings are filled, even when the range check below returns 0; callers must go
  // by the result.
  ParseScript(script, settings);
  // Installing from a package whose payload is cut short would place truncated files.
  if (!FilesInsidePackage(settings.fileList, block->fileSize)) return 0;
  if (loadPictures) loadPictures(packagePath, settings);
  return 1;
}

}  // namespace lorvane::setup
