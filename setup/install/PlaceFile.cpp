#include "setup/install/PlaceFile.h"

#include <string>

#include "common/FileRange.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "setup/install/ComponentRegistration.h"
#include "setup/install/DecompressMember.h"
#include "setup/install/FileTimes.h"
#include "setup/install/InstallPaths.h"

namespace lorvane::setup {
namespace {

constexpr int kOverwriteCaption = 11;
constexpr int kKeepCaption = 12;

// The path is data: it takes the place of %s as it stands and is never read as a format.
std::string WithPath(std::string message, std::string_view path) {
  const std::size_t at = message.find("%s");  // '%' is never the trail byte of a GBK character
  if (at != std::string::npos) message.replace(at, 2, path);
  return message;
}

std::string OverwriteQuestion(std::string_view path, bool chinese) {
  return chinese ? WithPath(text::Sys("文件 %s 已存在,要覆盖吗?"), path)
                 : WithPath("The file %s have existed,do you want to overlay?", path);
}

bool ReplaceExisting(InstallContext& context, const FileEntry& entry, std::string_view path) {
  switch (entry.copyPolicy) {
    case kAskCopy: {
      const auto& texts = context.settings.interfaceTexts;
      // AskQuestion gives false for the OK (overwrite) button only.
      return !context.questioner.AskQuestion(OverwriteQuestion(path, context.Chinese()),
                                             texts[kOverwriteCaption], texts[kKeepCaption]);
    }
    case kOverwriteCopy:
      return true;
    default:
      return false;
  }
}

// Expands the entry's stream. A file in the way has its attributes reset first, as a copied
// file has, so a read-only target is replaced too; when the stream is refused or the target
// cannot be written, the file gets its attributes back and stays as it was.
int ExpandEntry(InstallContext& context, const FileEntry& entry, std::string_view path) {
  const std::uint32_t before = fs::GetAttributes(path);
  const bool reset = before != fs::kInvalidAttributes && !(before & fs::kAttrDirectory) &&
                     before != fs::kAttrNormal;
  if (reset) fs::SetAttributes(path, fs::kAttrNormal);
  const int expanded = DecompressMember(context.Package(), path, entry.packageOffset,
                                        entry.storedLength, 0);
  if (!expanded && reset) fs::SetAttributes(path, before);
  return expanded;
}

// Writes the entry's bytes to path and gives it the entry's times. The times are applied
// even when writing failed, to whatever file is there.
void PlaceEntry(InstallContext& context, const FileEntry& entry, std::string_view path) {
  if (entry.compressed) {
    ExpandEntry(context, entry, path);
  } else {
    CopyFileRange(path, context.Package(), entry.packageOffset, entry.storedLength);
  }
  ApplyFileTimes(path, entry.fileTimes.View());
}

}  // namespace

int PlaceFile(InstallContext& context, std::int32_t index) {
  FileList& files = context.settings.fileList;
  if (index < 0 || index >= files.Count()) return 1;
  const std::string path = TargetPath(files, index, context.folders);
  const FileEntry entry = files.Current();
  if (!fs::Exists(path) || ReplaceExisting(context, entry, path)) PlaceEntry(context, entry, path);
  if (IsComponentPath(path)) RegisterComponent(path);
  return 1;
}

}  // namespace lorvane::setup
