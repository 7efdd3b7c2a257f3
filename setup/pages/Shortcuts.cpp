/*
 * Builds link paths as strings and passes the finished link to SaveShellLink. ShortcutPath joins a
 * place's folder with a file name taken from the entry, and the folders come from the shell
 * lookup, where a failed lookup counts as an empty string. No state is kept between calls.
 */
#include "setup/pages/Shortcuts.h"

#include "platform/shell/ShellLink.h"
#include "platform/shell/SpecialFolders.h"
#include "platform/text/Gbk.h"

namespace lorvane::setup {
namespace {

constexpr std::string_view kQuickLaunchBelowProfile =
    "Application Data\\Microsoft\\Internet Explorer\\Quick Launch\\";

void AppendBackslash(std::string& path) {
  if (!text::EndsWithChar(path, '\\')) path.push_back('\\');
}

// The profile folder as the cookies folder's path up to and including its last backslash.
std::string QuickLaunchFolder() {
  std::string cookies = shell::SpecialFolderPath(shell::kCsidlCookies).value_or("");
  const std::size_t slash = text::FindLast(cookies, '\\');
  // Keeping slash + 1 characters leaves the backslash in place: "C:\Profile\Cookies" becomes
  // "C:\Profile\", which the constant then continues.
  cookies.resize(slash == std::string::npos ? 0 : slash + 1);
  return cookies + std::string(kQuickLaunchBelowProfile);
}

std::string BaseName(const FileEntry& entry) {
  if (!entry.shortcutName.Empty()) return entry.shortcutName.Str() + ".lnk";
  const std::string_view name = entry.name.View();
  // "app.v2.exe" gives "app.lnk", because the cut is at the first dot and not at the extension.
  return std::string(name.substr(0, text::FindFirst(name, '.'))) + ".lnk";
}

}  // namespace

std::string SpecialFolderPath(int csidl) {
  std::string folder = shell::SpecialFolderPath(csidl).value_or("");
  // An empty result stays empty; a lone backslash would name the root of the current drive.
  if (!folder.empty()) AppendBackslash(folder);
  return folder;
}

std::string SpecialFolderPath(ShortcutPlace place) {
  switch (place) {
    case ShortcutPlace::QuickLaunch:
      return QuickLaunchFolder();
    case ShortcutPlace::Desktop:
      return SpecialFolderPath(shell::kCsidlDesktopDirectory);
    case ShortcutPlace::StartMenu:
      return SpecialFolderPath(shell::kCsidlStartMenu);
    case ShortcutPlace::ProgramGroup:
      return SpecialFolderPath(shell::kCsidlPrograms);
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return {};
}

std::string ShortcutPath(const FileEntry& entry, ShortcutPlace place,
                         std::string_view productName) {
  std::string path = SpecialFolderPath(place);
  if (place == ShortcutPlace::ProgramGroup) {
    AppendBackslash(path);
    // Each part brings its own closing backslash, so the file name can follow directly: product
    // "App" and group folder "Tools" give Programs\App\Tools\.
    path.append(productName).push_back('\\');
    if (!entry.shortcutGroupFolder.Empty())
      path.append(entry.shortcutGroupFolder.View()).push_back('\\');
  }
  return path + BaseName(entry);
}

bool CreateShortcut(std::string_view target, std::string_view link, std::string_view description) {
  shell::ShellLink shortcut;
  shortcut.target = target;
  const std::size_t slash = text::FindLast(target, '\\');
  // The cut falls before the backslash: "C:\App\run.exe" gives "C:\App". A target without a
  // backslash gives an empty working folder.
  shortcut.workingFolder = target.substr(0, slash == std::string_view::npos ? 0 : slash);
  shortcut.description = description;
  shortcut.showCommand = shell::kSwShow;
  return shell::SaveShellLink(shortcut, link);
}

}  // namespace lorvane::setup
