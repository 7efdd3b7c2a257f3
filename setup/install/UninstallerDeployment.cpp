#include "setup/install/UninstallerDeployment.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "common/FileRange.h"
#include "common/Keys.h"
#include "common/Scrambler.h"
#include "common/ScriptBlock.h"
#include "platform/fs/Files.h"
#include "platform/fs/LastError.h"
#include "platform/fs/PlacedFile.h"
#include "platform/res/Resources.h"
#include "platform/shell/Execute.h"
#include "setup/install/UninstallerBlock.h"

namespace lorvane::setup {
namespace {

// The package's bytes of one item, or nothing when it has none (length 0 or less) or the
// range cannot be read in full. A damaged package must not stop the install: the item is
// then left out of vevove.exe, which draws no picture or uses its built-in icon.
std::vector<std::uint8_t> PackageItem(const std::string& packagePath, std::int32_t length,
                                      std::int32_t offset) {
  if (length <= 0) return {};
  auto bytes = ReadFileRange(packagePath, offset, length);
  if (!bytes || bytes->size() != static_cast<std::size_t>(length)) return {};
  return std::move(*bytes);
}

// Appends an item at pos, noting where it went.
bool AppendItem(fs::PlacedFile& file, std::span<const std::uint8_t> bytes, std::int64_t& pos,
                std::int64_t& length, std::int64_t& offset) {
  offset = pos;
  length = static_cast<std::int64_t>(bytes.size());
  if (!bytes.empty() && !file.Write(bytes.data(), bytes.size())) return false;
  pos += length;
  return true;
}

}  // namespace

void RunSetupBat(const InstallContext& context) {
  const std::string& folder = context.folders.install;
  const std::string path = folder + "setup.bat";
  if (!fs::Exists(path)) return;
  shell::Execute(path, {}, folder, shell::kSwShowNormal, /*wait=*/true);
}

bool WriteUninstaller(const InstallContext& context) {
  const std::string path = context.folders.install + "vevove.exe";
  const auto image = res::LoadResourceBytes(kUninstallerResourceId, kUninstallerResourceType);
  if (image.empty()) return fs::Fail(fs::kErrorFileNotFound);  // nothing to write it from
  fs::PlacedFile file;
  if (!file.Open(path) || !file.Write(image.data(), image.size())) return false;
  std::int64_t pos = static_cast<std::int64_t>(image.size());

  const SetupSettings& settings = context.settings;
  UninstallerPictures pictures;
  const auto picture =
      PackageItem(context.packagePath, settings.sidePictureLength, settings.sidePictureOffset);
  const auto icon = PackageItem(context.packagePath, settings.iconLength, settings.iconOffset);
  if (!AppendItem(file, picture, pos, pictures.pictureLength, pictures.pictureOffset) ||
      !AppendItem(file, icon, pos, pictures.iconLength, pictures.iconOffset)) {
    return false;
  }

  // The trailer's numbers are 32-bit; a file that large cannot be described.
  if (pos > std::numeric_limits<std::int32_t>::max()) return false;
  const std::string text = UninstallerBlockText(settings, pictures);
  std::vector<std::uint8_t> block(text.begin(), text.end());
  ScrambleBuffer(block, kScriptKey);
  const std::string trailer = ScriptTrailer(static_cast<std::int64_t>(block.size()), pos);
  return file.Write(block.data(), block.size()) && file.Write(trailer.data(), trailer.size()) &&
         file.Commit();
}

}  // namespace lorvane::setup
