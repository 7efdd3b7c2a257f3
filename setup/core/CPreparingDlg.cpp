/*
 * Fills in the progress box that the splash creates, and afterwards only reacts to Cancel. Showing
 * the box and moving its bar are left to the splash's timer, which reaches the bar by its control
 * id.
 */
#include "setup/core/CPreparingDlg.h"

#include "common/FontSpec.h"
#include "platform/ui/Screen.h"
#include "setup/core/CSplashDlg.h"
#include "setup/core/PackageIcon.h"
#include "setup/core/WindowPlacement.h"

namespace lorvane::setup {

CPreparingDlg::CPreparingDlg(const SetupSettings& settings, std::string packagePath)
    : ui::Dialog(kTemplate), settings_(settings), packagePath_(std::move(packagePath)) {}

bool CPreparingDlg::OnInitDialog() {
  const bool result = ui::Dialog::OnInitDialog();
  const ui::Rect frame = GetWindowRect();
  const PixelPoint at =
      PreparingBoxOrigin({ui::ScreenWidth(), ui::ScreenHeight()}, {frame.Width(), frame.Height()});
  SetPosition(at.x, at.y);
  // The splash's timer sets the bar's position on this scale of 0 to 999.
  GetDlgItem(kProgress).SetRange(0, 999);

  font_ = ui::Font::FromLogFont(ParseFontSpec(settings_.preparingFont));
  for (int id : {ui::IDCANCEL, kProgress, kText, kIcon}) GetDlgItem(id).SetFont(font_);

  icon_ = PackageIcon(settings_, packagePath_);
  GetDlgItem(kIcon).SetIcon(icon_);
  SetWindowText(settings_.preparingCaption.View());
  SetDlgItemText(kText, settings_.preparingText.View());
  // With any other value the button keeps the caption from the template.
  if (settings_.interfaceTexts[kLanguageFlag] == "FALSE") SetDlgItemText(ui::IDCANCEL, "Cancel");
  return result;
}

void CPreparingDlg::OnCancel() {
  // Null unless a splash made this box. The splash is told first, while the box's window still
  // exists.
  if (owner) owner->Close();
  DestroyWindow();
}

}  // namespace lorvane::setup
