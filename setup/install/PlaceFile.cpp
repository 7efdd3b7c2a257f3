#include "setup/install/PlaceFile.h"

#include <string>

#include "platform/fs/Files.h"
#include "platform/fs/PlacedFile.h"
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

InstallFault LastFileFault() { return FaultFromFileError(fs::LastError()); }

// The entry's stored bytes, as they stand in the package. A package that ends inside the
// range is damaged.
InstallFault CopyStored(InstallContext& context, const FileEntry& entry, fs::PlacedFile& out) {
  fs::File& package = context.Package();
  if (!package.IsOpen()) return LastFileFault();
  if (entry.packageOffset < 0 || entry.storedLength < 0) return InstallFault::DataDamaged;
  // A package that ends inside the range gives fewer bytes.
  const std::int64_t copied =
      package.CopyRangeTo(out.Descriptor(), entry.packageOffset, entry.storedLength);
  if (copied < 0) return LastFileFault();
  return copied == entry.storedLength ? InstallFault::None : InstallFault::DataDamaged;
}

InstallFault ExpandStored(InstallContext& context, const FileEntry& entry, fs::PlacedFile& out) {
  const auto write = [&out](std::span<const std::uint8_t> bytes) {
    return out.Write(bytes.data(), bytes.size());
  };
  const ExpandResult result =
      ExpandMember(context.Package(), entry.packageOffset, entry.storedLength, 0, write);
  switch (result.outcome) {
    case ExpandOutcome::Expanded:
      return InstallFault::None;
    case ExpandOutcome::WriteFailed:
      return LastFileFault();
    case ExpandOutcome::Refused:
    case ExpandOutcome::Damaged:
      break;
  }
  return InstallFault::DataDamaged;
}

// The file as the entry describes it, in place of whatever was at path.
InstallFault PlaceEntry(InstallContext& context, const FileEntry& entry, fs::PlacedFile& out) {
  if (!out.Open()) return LastFileFault();
  const InstallFault fault =
      entry.compressed ? ExpandStored(context, entry, out) : CopyStored(context, entry, out);
  if (fault != InstallFault::None) return fault;
  if (!entry.fileTimes.Empty()) {
    const EntryFileTimes times = ParseFileTimes(entry.fileTimes.View());
    if (times.creation || times.lastWrite) out.SetTimes(times.creation, times.lastWrite);
    out.SetAttributes(times.attributes);
  }
  return out.Commit() ? InstallFault::None : LastFileFault();
}

}  // namespace

InstallFault PlaceFile(InstallContext& context, std::int32_t index) {
  FileList& files = context.settings.fileList;
  if (index < 0 || index >= files.Count()) return InstallFault::None;
  return PlaceFile(context, index, TargetPath(files, index, context.folders));
}

InstallFault PlaceFile(InstallContext& context, std::int32_t index, std::string_view path) {
  FileList& files = context.settings.fileList;
  if (index < 0 || index >= files.Count()) return InstallFault::None;
  files.Select(index);
  const FileEntry entry = files.Current();
  InstallFault fault = InstallFault::None;
  // One look at the target serves the question whether it exists and the placement.
  fs::PlacedFile out;
  const bool exists = out.Find(path) && out.TargetExists();
  if (!exists || ReplaceExisting(context, entry, path)) {
    fault = PlaceEntry(context, entry, out);
    // Whatever file is there gets the entry's times, as one written in place would.
    if (fault != InstallFault::None) ApplyFileTimes(path, entry.fileTimes.View());
  }
  if (IsComponentPath(path)) RegisterComponent(path);
  return fault;
}

}  // namespace lorvane::setup
