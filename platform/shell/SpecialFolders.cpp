/*
 * Turns a CSIDL into a folder path by looking it up in a fixed table. SpecialFolderPath strips the
 * flag bits and takes the first rule with that id. FolderOf then asks the current machine for a
 * named folder, or joins a base folder from BaseFolder with the rule's relative part. With the
 * create flag set, the missing folders are made before the path is returned, and a failure there
 * means no path at all.
 */
#include "platform/shell/SpecialFolders.h"

#include <string_view>

#include "platform/fs/Files.h"
#include "platform/fs/Machine.h"
#include "platform/shell/RelativePath.h"

namespace lorvane::shell {
namespace {

// The high byte carries flags and the low byte the folder: 0x8023 is kCsidlFlagCreate with id
// 0x0023, kCsidlCommonAppData.
constexpr int kCsidlFlagMask = 0xFF00;

// Where a folder lies: a named folder of the machine's profile, or a path below a base.
enum class Base { Named, Profile, AllUsers, Windows, System, ProgramFiles };

struct FolderRule {
  int csidl;
  Base base;
  std::string_view path;  // the name for Base::Named, else the part below the base
};

// An id without a row here has no folder. A row with an empty path stands for its base itself.
constexpr FolderRule kRules[] = {
    {kCsidlDesktop, Base::Named, "desktop"},
    {kCsidlDesktopDirectory, Base::Named, "desktop"},
    {kCsidlPrograms, Base::Named, "programs"},
    {kCsidlPersonal, Base::Named, "personal"},
    {kCsidlStartMenu, Base::Named, "startmenu"},
    {kCsidlCookies, Base::Named, "cookies"},
    {kCsidlAppData, Base::Named, "appdata"},
    {kCsidlProfile, Base::Profile, ""},
    {kCsidlFavorites, Base::Profile, "Favorites"},
    {kCsidlStartup, Base::Profile, "Start Menu\\Programs\\Startup"},
    {kCsidlRecent, Base::Profile, "Recent"},
    {kCsidlSendTo, Base::Profile, "SendTo"},
    {kCsidlMyMusic, Base::Profile, "My Documents\\My Music"},
    {kCsidlMyVideo, Base::Profile, "My Documents\\My Videos"},
    {kCsidlMyPictures, Base::Profile, "My Documents\\My Pictures"},
    {kCsidlNetHood, Base::Profile, "NetHood"},
    {kCsidlPrintHood, Base::Profile, "PrintHood"},
    {kCsidlTemplates, Base::Profile, "Templates"},
    {kCsidlLocalAppData, Base::Profile, "Local Settings\\Application Data"},
    {kCsidlInternetCache, Base::Profile, "Local Settings\\Temporary Internet Files"},
    {kCsidlHistory, Base::Profile, "Local Settings\\History"},
    {kCsidlCommonStartMenu, Base::AllUsers, "Start Menu"},
    {kCsidlCommonPrograms, Base::AllUsers, "Start Menu\\Programs"},
    {kCsidlCommonStartup, Base::AllUsers, "Start Menu\\Programs\\Startup"},
    {kCsidlCommonDesktopDirectory, Base::AllUsers, "Desktop"},
    {kCsidlCommonFavorites, Base::AllUsers, "Favorites"},
    {kCsidlCommonAppData, Base::AllUsers, "Application Data"},
    {kCsidlCommonDocuments, Base::AllUsers, "Documents"},
    {kCsidlWindows, Base::Windows, ""},
    {kCsidlFonts, Base::Windows, "Fonts"},
    {kCsidlSystem, Base::System, ""},
    {kCsidlProgramFiles, Base::ProgramFiles, ""},
    {kCsidlProgramFilesCommon, Base::ProgramFiles, "Common Files"},
};

std::string BaseFolder(const fs::Machine& machine, Base base) {
  switch (base) {
    case Base::Profile:
      return machine.ProfileFolder();
    case Base::AllUsers:
      // The shared profile is a sibling of the user's own, so its name goes below the parent of
      // the profile folder.
      return std::string(ParentWinPath(machine.ProfileFolder())) + "\\All Users";
    case Base::Windows:
      return machine.WindowsFolder();
    case Base::System:
      return machine.SystemFolder();
    case Base::ProgramFiles:  // on the Windows folder's drive
      // The first two characters are the drive letter and colon, so C:\WINDOWS gives C:\Program
      // Files. This relies on the Windows folder being a drive path.
      return machine.WindowsFolder().substr(0, 2) + "\\Program Files";
    // FolderOf answers named folders before it gets here; the empty result would count as no
    // folder.
    case Base::Named:
      break;
  }
  return {};
}

std::string FolderOf(const FolderRule& rule) {
  const fs::Machine& machine = fs::Machine::Current();
  if (rule.base == Base::Named) return machine.SpecialFolder(rule.path);
  std::string folder = BaseFolder(machine, rule.base);
  // Adding the separator just for a non-empty part keeps a bare base free of a trailing backslash.
  if (!rule.path.empty()) folder.append("\\").append(rule.path);
  return folder;
}

// Creates every missing folder along path.
bool CreateFolders(const std::string& path) {
  const auto parts = SplitWinPath(path);
  if (parts.empty()) return false;
  // The first part, such as C:, is taken as given and not created. For C:\A\B the loop then
  // handles C:\A before C:\A\B, since a parent must exist before its child.
  std::string sofar(parts[0]);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    sofar.append("\\").append(parts[i]);
    if (!fs::Exists(sofar) && !fs::CreateFolder(sofar)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> SpecialFolderPath(int csidl) {
  const int id = csidl & ~kCsidlFlagMask;
  for (const FolderRule& rule : kRules) {
    if (rule.csidl != id) continue;
    std::string folder = FolderOf(rule);
    if (folder.empty()) return std::nullopt;
    // The flag is tested on csidl because id no longer holds it.
    if ((csidl & kCsidlFlagCreate) != 0 && !CreateFolders(folder)) return std::nullopt;
    return folder;
  }
  return std::nullopt;
}

}  // namespace lorvane::shell
