/*
 * Writes the install log as text sections, collecting lines in pending_ and passing them to the
 * file in batches. Open comes first, then the fixed sections, then one AddShortcut per link, then
 * Close. Write and flush errors are thrown as file exceptions, while a failed Open is returned as
 * false.
 */
#include "setup/pages/InstallLog.h"

#include "platform/fs/FileException.h"
#include "platform/text/Gbk.h"
#include "setup/install/InstallPaths.h"

namespace lorvane::setup {

std::string InstallLog::OpenFailureMessage(bool chinese) {
  return chinese ? text::Sys("创建 setup.log 文件失败!") : std::string("Create setup.log failure!");
}

bool InstallLog::Open(std::string_view installFolder) {
  // A log still open is finished under its old path before path_ changes.
  Close();
  pending_.clear();
  path_ = std::string(installFolder) + std::string(kFileName);
  // A read-only file left by an earlier install would otherwise refuse to be opened for writing.
  if (fs::Exists(path_)) fs::SetAttributes(path_, fs::kAttrNormal);
  return file_.Open(path_, fs::File::Mode::Write, /*textMode=*/true);
}

void InstallLog::WriteFixedSections(const SetupSettings& settings, const InstallFolders& folders) {
  WriteLine("[FILELIST]");
  for (const FileEntry& entry : settings.fileList.Entries()) {
    if (entry.logForUninstall) WriteLine(ComposeTargetPath(entry, folders));
  }
  WriteLine("");
  WriteLine("[TYPELIST]");
  for (const FileTypeSetting& type : settings.fileTypes) {
    if (!type.extension.Empty()) WriteLine(type.extension.View());
  }
  WriteLine("");
  WriteLine("[RIGHTCLICK]");
  if (!settings.fileMenuText.empty()) WriteLine("FILE\\" + settings.fileMenuText);
  if (!settings.folderMenuText.empty()) WriteLine("FOLDER\\" + settings.folderMenuText);
  WriteLine("");
  // This section has to come last, since AddShortcut appends bare link paths under it.
  WriteLine("[SHORTCUTLIST]");
  WritePending();
}

void InstallLog::AddShortcut(std::string_view linkPath) {
  WriteLine(linkPath);
  // Passed on at once, so links already made are not held back in pending_ if a later step fails.
  WritePending();
}

void InstallLog::Close() {
  if (!file_.IsOpen()) return;
  WritePending();
  const bool flushed = file_.Flush();
  file_.Close();
  if (!flushed) throw fs::FileException(path_, fs::LastError());
}

// The text stream turns the LF of each CR LF into CR LF: 0x0D 0x0D 0x0A on disk.
void InstallLog::WriteLine(std::string_view line) {
  pending_ += line;
  pending_ += "\r\n";
}

void InstallLog::WritePending() {
  const bool written = file_.Write(pending_);
  // Emptied before the throw, so a later Close does not write the failed text again.
  pending_.clear();
  if (!written) throw fs::FileException(path_, fs::LastError());
}

}  // namespace lorvane::setup
