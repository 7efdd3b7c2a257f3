#pragma once
// The tool's window: a drive list and a folder list choose the folder, one button backs the
// back-end file up into a stamped folder of it, the other restores the file from it.
#include <optional>
#include <string>

#include "backup-tool/BackupRestore.h"
#include "platform/ui/Form.h"
#include "platform/ui/WaitCursor.h"

namespace lorvane::vostal {

class Form1 : public ui::Form, private BackupPrompt {
 public:
  // ownFolder: the folder of the program (GBK), which holds DB\DB.WMX.
  explicit Form1(std::string ownFolder);

  // Makes the window with its controls, at the front, topmost and centred; shows
  // `startFolder` in the folder list.
  bool Load(const std::string& startFolder);

 private:
  void AddControls();
  void Wire();
  void DriveChanged();
  void FolderChanged();
  std::string ChosenFolder() const;

  bool Confirm(const std::string& questionGbk) override;
  void Inform(const std::string& textGbk) override;
  void ShowError(const std::exception& error) override;
  void Copying(bool started) override;

  std::string ownFolder_;
  std::optional<ui::WaitCursor> waitCursor_;
};

}  // namespace lorvane::vostal
