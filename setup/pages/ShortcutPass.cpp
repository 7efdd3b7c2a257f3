/*
 * Walks the file entries once and turns each wanted place into a link path, its folders, a link
 * file and a sink call, in that order. Paths and link files come from the helpers in
 * Shortcuts.cpp, targets from the folders given to the constructor. The one state that changes is
 * the uninstall flag, so a second Run writes the entries' links again but not the uninstall link.
 */
#include "setup/pages/ShortcutPass.h"

#include <utility>

#include "common/PathFolders.h"
#include "platform/fs/Files.h"
#include "platform/shell/SpecialFolders.h"
#include "platform/text/Gbk.h"
#include "setup/install/InstallPaths.h"

namespace lorvane::setup {
namespace {

constexpr std::string_view kUninstaller = "vevove.exe";

// The last byte alone cannot decide this: in GBK, 0x5C can also be the second half of a character.
void AppendBackslash(std::string& path) {
  if (!text::EndsWithChar(path, '\\')) path.push_back('\\');
}

bool Has(const FileEntry& entry, std::int32_t bit) { return (entry.shortcutFlags & bit) != 0; }

}  // namespace

ShortcutPass::ShortcutPass(InstallFolders folders, std::string productName)
    : folders_(std::move(folders)), productName_(std::move(productName)) {}

void ShortcutPass::Run(std::span<const FileEntry> entries, const ShortcutChoices& choices,
                       const ShortcutSink& sink) {
  for (const FileEntry& entry : entries) {
    if (entry.quickLaunch) Make(entry, ShortcutPlace::QuickLaunch, sink);
    if (choices.desktop && Has(entry, kDesktopShortcut)) Make(entry, ShortcutPlace::Desktop, sink);
    if (choices.startMenu && Has(entry, kStartMenuShortcut))
      Make(entry, ShortcutPlace::StartMenu, sink);
    if (choices.programGroup && Has(entry, kProgramGroupShortcut)) {
      MakeUninstallShortcut();
      Make(entry, ShortcutPlace::ProgramGroup, sink);
    }
  }
}

void ShortcutPass::Make(const FileEntry& entry, ShortcutPlace place,
                        const ShortcutSink& sink) const {
  const std::string link = ShortcutPath(entry, place, productName_);
  // A product or group folder may be new, so this comes before the link is written.
  CreatePathFolders(link);
  CreateShortcut(ComposeTargetPath(entry, folders_), link, entry.shortcutDescription.View());
  sink(link);
}

std::string ShortcutPass::UninstallShortcutPath() const {
  std::string group = SpecialFolderPath(shell::kCsidlPrograms) + productName_;
  AppendBackslash(group);
  return group + text::Sys("卸载 ") + productName_ + ".lnk";
}

void ShortcutPass::MakeUninstallShortcut() {
  if (uninstallShortcutMade_) return;
  // Set before the work, so a failed attempt is not repeated for the next program-group entry.
  uninstallShortcutMade_ = true;
  const std::string group = SpecialFolderPath(shell::kCsidlPrograms) + productName_;
  fs::CreateFolder(group);  // its last level only; a failure shows when the link is written
  std::string target = folders_.install;
  AppendBackslash(target);
  CreateShortcut(target + std::string(kUninstaller), UninstallShortcutPath(), "");
}

}  // namespace lorvane::setup
