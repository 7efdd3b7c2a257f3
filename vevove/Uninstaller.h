#pragma once
// UninstallDialog's logic: the texts at start-up, the state and what each button does in it.
#include <string>
#include <vector>

#include "vevove/ProtectedFolders.h"
#include "vevove/RemovalSequence.h"
#include "vevove/UninstallSettings.h"
#include "vevove/UninstallView.h"

namespace lorvane::vevove {

enum class UninstallState { Ready, Finished, FilesRemain };

class Uninstaller {
 public:
  // programTitle: the running program's file name without extension, the title of the box
  // that says the log cannot be opened.
  Uninstaller(UninstallSettings settings, std::string logPath, std::string programTitle,
              UninstallView& view, ProtectedFolders protectedFolders);

  // Start-up texts: headline, cancel caption (English only), main caption, step line.
  void Start();
  // Ready: the removal sequence. Finished: closes. FilesRemain: the remove-rest button.
  void PressMain();
  // Every state: closes, leaving everything as it is (also the close box and Escape).
  void PressCancel();

  UninstallState State() const { return state_; }
  const UninstallSettings& Settings() const { return settings_; }

 private:
  std::string Say(UninstallText id, std::string_view argument = {}) const;
  void RunRemoval();
  void EnterFinished();
  void EnterFilesRemain(const std::vector<std::string>& remaining);
  void RemoveRest();

  UninstallSettings settings_;
  std::string logPath_;
  std::string programTitle_;
  UninstallView& view_;
  ProtectedFolders protected_;
  UninstallState state_ = UninstallState::Ready;
};

}  // namespace lorvane::vevove
