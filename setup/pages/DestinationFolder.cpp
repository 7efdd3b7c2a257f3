/*
 * Builds the proposed install folder from a keyword's base folder and a leaf name, and checks the
 * parent of the folder the user settles on. Paths under construction end with a backslash, while
 * the parent is passed without one, which leaves a bare drive as two characters. That length
 * decides between the drive check and the plain existence check.
 */
#include "setup/pages/DestinationFolder.h"

#include "platform/fs/Files.h"
#include "platform/shell/SpecialFolders.h"
#include "platform/text/Gbk.h"

namespace lorvane::setup {
namespace {

// The Windows folder up to and including its first backslash.
std::string WindowsDriveRoot() {
  const std::string windows = fs::WindowsFolder();
  // GBK allows the backslash's byte value as the second byte of a character, so the search goes
  // through the text helper. "C:\Windows" has its first backslash at 2 and gives "C:\".
  const std::size_t slash = text::FindFirst(windows, '\\');
  return slash == std::string::npos ? windows + "\\" : windows.substr(0, slash + 1);
}

std::string KeywordFolder(std::string_view keyword) {
  if (keyword == text::Sys("WINDOWS目录")) return fs::WindowsFolder();
  if (keyword == text::Sys("系统目录")) return fs::SystemFolder();
  if (keyword == text::Sys("我的文档")) {
    return shell::SpecialFolderPath(shell::kCsidlPersonal).value_or(std::string());
  }
  // No backslash here, because BaseFolderFromKeyword adds it.
  if (keyword == text::Sys("首驱动器")) return "C:";
  return WindowsDriveRoot() + "Program Files";
}

// Reads two characters without a length check, so drive must hold at least two.
bool IsFloppyLetter(std::string_view drive) {
  const char letter = drive[0];
  return drive[1] == ':' && (letter == 'a' || letter == 'A' || letter == 'b' || letter == 'B');
}

std::optional<FolderRefusal> RefuseDrive(std::string_view drive) {
  switch (fs::GetDriveType(drive)) {
    case fs::DriveType::NoRootDir:
      // A drive without a root is reported as a floppy for the letters A and B, and as an invalid
      // drive for others.
      return IsFloppyLetter(drive) ? FolderRefusal::Floppy : FolderRefusal::InvalidDrive;
    case fs::DriveType::Removable:
      return FolderRefusal::Floppy;
    case fs::DriveType::Remote:
      return FolderRefusal::Network;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string BaseFolderFromKeyword(std::string_view keyword) {
  return KeywordFolder(keyword) + "\\";
}

std::string LeafFolder(const SetupSettings& settings) {
  const auto& leaf = settings.pages[kDestinationPage].slots[kLeafSlot];
  return (leaf.Empty() ? settings.productName.Str() : leaf.Str()) + "\\";
}

std::string DefaultInstallFolder(const SetupSettings& settings) {
  const auto& keyword = settings.pages[kDestinationPage].slots[kBaseKeywordSlot];
  return BaseFolderFromKeyword(keyword.View()) + LeafFolder(settings);
}

std::string WithBackslash(std::string folder) {
  if (!text::EndsWithChar(folder, '\\')) folder += '\\';
  return folder;
}

std::string WithLeaf(std::string folder, std::string_view leaf) {
  folder = WithBackslash(std::move(folder));
  // Both sides end with a backslash here. With the leaf "App\", "d:\tools\app" becomes
  // "d:\tools\app\" and gets no second leaf.
  const bool endsWithLeaf =
      folder.size() >= leaf.size() &&
      text::EqualsNoCase(std::string_view(folder).substr(folder.size() - leaf.size()), leaf);
  if (!endsWithLeaf) folder += leaf;
  return folder;
}

std::string ParentOfFolder(std::string_view folder) {
  if (folder.empty()) return {};
  // Without its closing backslash "D:\Tools\App" has its last one at 8, and the first 8 characters
  // are "D:\Tools".
  const std::string_view trimmed = folder.substr(0, folder.size() - 1);
  const std::size_t slash = text::FindLast(trimmed, '\\');
  return slash == std::string_view::npos ? std::string() : std::string(trimmed.substr(0, slash));
}

std::optional<FolderRefusal> RefuseParentFolder(std::string_view parent) {
  // An empty parent means no level was left above the install folder, as with "D:\" itself.
  if (parent.empty()) return FolderRefusal::InvalidDrive;
  if (text::EndsWithChar(parent, '\\')) parent.remove_suffix(1);
  // "D:" is judged by its drive type alone; longer paths only have to exist.
  if (parent.size() == 2) return RefuseDrive(parent);
  if (fs::Exists(parent)) return std::nullopt;
  return FolderRefusal::InvalidFolder;
}

std::string RefusalMessage(FolderRefusal refusal, bool chinese) {
  switch (refusal) {
    case FolderRefusal::InvalidDrive:
      return chinese ? text::Sys("无效的驱动器!") : "Invalid driver!";
    case FolderRefusal::Floppy:
      return chinese ? text::Sys("软盘驱动器!") : "Floppy driver!";
    case FolderRefusal::Network:
      return chinese ? text::Sys("网络驱动器!") : "Netword driver!";
    // Leaves the switch for the folder message below, which also serves as the function's final
    // return.
    case FolderRefusal::InvalidFolder:
      break;
  }
  return chinese ? text::Sys("无效的文件夹!") : "Invalid folder!";
}

}  // namespace lorvane::setup
