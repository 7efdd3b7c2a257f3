#pragma once
// The backup and restore sequences of the tool, behind what they ask and tell the user (the
// window's message boxes, or a stand-in in tests). The back-end file is <own folder>\DB\DB.WMX;
// a backup goes to <chosen folder><stamp>\DB.WMX, a restore comes from <chosen folder>\DB.WMX.
// Each copy is whole or absent: a copy that fails leaves the file it would replace as it was.
#include <exception>
#include <string>

namespace lorvane::vostal {

class BackupPrompt {
 public:
  virtual ~BackupPrompt() = default;
  // The warning with its question; true for Yes.
  virtual bool Confirm(const std::string& questionGbk) = 0;
  virtual void Inform(const std::string& textGbk) = 0;
  // A step failed; nothing after it was done.
  virtual void ShowError(const std::exception& error) = 0;
  // The copy begins (true) and ends (false).
  virtual void Copying(bool started) = 0;
};

std::string BackEndFile(const std::string& ownFolder);

// Paths are GBK; `stamp` is BackupStamp's text, worked out at the press.
void RunBackup(const std::string& ownFolder, const std::string& chosenFolder,
               const std::string& stamp, BackupPrompt& prompt);
void RunRestore(const std::string& ownFolder, const std::string& chosenFolder,
                BackupPrompt& prompt);

}  // namespace lorvane::vostal
