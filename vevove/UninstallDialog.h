/*
 * Declares the window that owns the Uninstaller and is at the same time its view. Button presses
 * go down to uninstaller_, and its calls come back through the private overrides, often within the
 * same handler. The settings also live in uninstaller_, and the dialog asks it for them when it
 * loads the icon and picture.
 */
#pragma once
// UninstallDialog (template 102): the removal run's one window. It shows what the logic beside
// it says through UninstallView, draws the side picture and passes the two buttons on.
#include <string>

#include "common/PictureHolder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DisplayRate.h"
#include "platform/ui/Icon.h"
#include "vevove/UninstallView.h"
#include "vevove/Uninstaller.h"

namespace lorvane::vevove {

// Private inheritance lets only the class itself turn a dialog into an UninstallView, as the
// constructor does with *this.
class UninstallDialog : public ui::Dialog, private UninstallView {
 public:
  static constexpr std::uint32_t kTemplateId = 102;

  UninstallDialog(UninstallSettings settings, std::string logPath, std::string programPath);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnPaint(ui::Painter& painter) override;
  bool PreTranslateInput() override;

 private:
  void LoadIcon();
  void LoadSidePicture();
  void CreateListBox();

  // UninstallView
  void SetHeadline(std::string_view text) override;
  void PlaceHeadline(int x, int y, int width, int height) override;
  void SetStepLine(std::string_view text) override;
  void SetProgress(int position) override;
  void PlayAnimation() override;
  void StopAnimation() override;
  void CloseAnimation() override;
  void SetMainCaption(std::string_view text) override;
  void EnableMain(bool enabled) override;
  void MoveMainRight(int pixels) override;
  void SetCancelCaption(std::string_view text) override;
  void HideCancel() override;
  void ShowRemainingFiles(const std::vector<std::string>& paths) override;
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void ShowFileError(const fs::FileException& error) override;
  void Wait(std::uint32_t milliseconds) override;
  void Close() override;

  // Must stay declared before uninstaller_, whose initialiser reads it; members are initialised in
  // order of declaration.
  std::string programPath_;
  Uninstaller uninstaller_;
  ui::Icon icon_;
  CPictureHolder sidePicture_;
  // True only while PressMain runs.
  bool busy_ = false;
  // Holds back the forced repaints of SetProgress between display frames.
  ui::DisplayRate frames_;
};

}  // namespace lorvane::vevove
