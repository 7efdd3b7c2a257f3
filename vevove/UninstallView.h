#pragma once
// UninstallDialog as the removal logic sees it. The dialog implements it over its controls;
// tests implement it to record the calls and to make the pauses instant.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/FileException.h"

namespace lorvane::vevove {

class UninstallView {
 public:
  virtual ~UninstallView() = default;

  // Static 1001, the headline.
  virtual void SetHeadline(std::string_view text) = 0;
  // Moves the headline to (x, y) pixels with the given size.
  virtual void PlaceHeadline(int x, int y, int width, int height) = 0;
  // Static 1000, the step line.
  virtual void SetStepLine(std::string_view text) = 0;
  // Progress bar 1002, 0 to 1000.
  virtual void SetProgress(int position) = 0;
  // Animation 1004: shows it and plays every frame, repeating without end.
  virtual void PlayAnimation() = 0;
  // Stops the animation where it is.
  virtual void StopAnimation() = 0;
  // Closes the clip: the animation's area goes blank.
  virtual void CloseAnimation() = 0;
  // Button 1, the main button.
  virtual void SetMainCaption(std::string_view text) = 0;
  virtual void EnableMain(bool enabled) = 0;
  virtual void MoveMainRight(int pixels) = 0;
  // Button 2, the cancel button.
  virtual void SetCancelCaption(std::string_view text) = 0;
  virtual void HideCancel() = 0;
  // List box 1224: filled with the paths and shown.
  virtual void ShowRemainingFiles(const std::vector<std::string>& paths) = 0;
  // A message box with an OK button.
  virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;
  // The standard file-error message box for a file that could not be deleted.
  virtual void ShowFileError(const fs::FileException& error) = 0;
  // A blocking pause of the window's thread.
  virtual void Wait(std::uint32_t milliseconds) = 0;
  // Ends the dialog.
  virtual void Close() = 0;
};

}  // namespace lorvane::vevove
