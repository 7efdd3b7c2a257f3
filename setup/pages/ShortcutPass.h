#pragma once
// The shortcuts the finish page makes: for every file entry in list order, at Quick Launch
// when the entry asks for it, and on the desktop, in the Start menu and in the program group
// when the user wants them and the entry's shortcutFlags have the place's bit. The uninstall
// shortcut is made just before the first program-group shortcut, once for the object's life.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "setup/core/FileEntry.h"
#include "setup/install/InstallFolders.h"
#include "setup/pages/Shortcuts.h"

namespace lorvane::setup {

// The check boxes of the finish page.
struct ShortcutChoices {
  bool desktop = false;
  bool startMenu = false;
  bool programGroup = true;
};

// Receives the path of every shortcut of an entry, made or not (the install log lists them).
using ShortcutSink = std::function<void(const std::string& linkPath)>;

class ShortcutPass {
 public:
  // folders: the base folders that entries' targets are built on (none is created);
  // productName names the program group.
  ShortcutPass(InstallFolders folders, std::string productName);

  // Makes every entry's shortcuts and hands each link path to sink. The result of writing a
  // link is not looked at; an exception from sink stops the pass where it happens.
  void Run(std::span<const FileEntry> entries, const ShortcutChoices& choices,
           const ShortcutSink& sink);

  // "卸载 <productName>.lnk" in Programs\<productName>\, pointing at the install folder's
  // vevove.exe, not handed to any sink. Only the first call does anything.
  void MakeUninstallShortcut();

  // The uninstall shortcut's link path.
  std::string UninstallShortcutPath() const;

 private:
  void Make(const FileEntry& entry, ShortcutPlace place, const ShortcutSink& sink) const;

  InstallFolders folders_;
  std::string productName_;
  bool uninstallShortcutMade_ = false;
};

}  // namespace lorvane::setup
