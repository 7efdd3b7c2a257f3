/*
 * Runs a confirmed copy of the database file in one direction or the other and turns each failure
 * into one ShowError call. Both sequences ask first, and a No returns before a folder or file is
 * touched. Copy throws when the copy fails, so the Inform after it is reached only on success.
 */
#include "backup-tool/BackupRestore.h"

#include "backup-tool/VostalTexts.h"
#include "platform/fs/FileException.h"
#include "platform/fs/Files.h"

namespace lorvane::vostal {

namespace {

void Copy(const std::string& source, const std::string& target, BackupPrompt& prompt) {
  std::string failed;
  prompt.Copying(true);
  bool copied = fs::CopyFileWhole(source, target, &failed);
  // The error code is read before Copying(false), because the calls made there could replace it.
  std::uint32_t error = fs::LastError();
  prompt.Copying(false);
  if (!copied) throw fs::FileException(failed, error);
}

}  // namespace

std::string BackEndFile(const std::string& ownFolder) { return ownFolder + "\\DB\\DB.WMX"; }

void RunBackup(const std::string& ownFolder, const std::string& chosenFolder,
               const std::string& stamp, BackupPrompt& prompt) {
  try {
    if (!prompt.Confirm(BackupQuestion())) return;
    // The stamp brings its own leading backslash, so plain joining names a subfolder of
    // chosenFolder.
    const std::string folder = chosenFolder + stamp;
    // A second backup in the same second goes into the folder the first one made.
    if (!fs::Exists(folder) && !fs::CreateFolder(folder))
      throw fs::FileException(folder, fs::LastError());
    Copy(BackEndFile(ownFolder), folder + "\\DB.WMX", prompt);
    prompt.Inform(BackupDone());
  } catch (const std::exception& error) {
    prompt.ShowError(error);
  }
}

void RunRestore(const std::string& ownFolder, const std::string& chosenFolder,
                BackupPrompt& prompt) {
  try {
    if (!prompt.Confirm(RestoreQuestion())) return;
    Copy(chosenFolder + "\\DB.WMX", BackEndFile(ownFolder), prompt);
    prompt.Inform(RestoreDone());
  } catch (const std::exception& error) {
    prompt.ShowError(error);
  }
}

}  // namespace lorvane::vostal
