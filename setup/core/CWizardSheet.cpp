/*
 * Builds the wizard from five page members and drives what hangs on its window. The host reaches
 * every page and also supplies the settings and package path for the icon. The first size message
 * finishes the sheet's look, and each move passes the frame's corner on to the side panel.
 */
#include "setup/core/CWizardSheet.h"

#include "setup/core/CSidePanel.h"
#include "setup/core/PackageIcon.h"

namespace lorvane::setup {

CWizardSheet::CWizardSheet(std::string_view captionGbk, WizardHost& host, CSidePanel& sidePanel)
    : ui::PropertySheet(captionGbk, nullptr, 0),
      host_(host),
      sidePanel_(sidePanel),
      step1_(host),
      step2_(host),
      step3_(host),
      step4_(host),
      step5_(host),
      icon_(PackageIcon(host.Settings(), host.PackagePath())) {
  // The order of these calls is the order of the pages on the sheet.
  AddPage(&step1_);
  AddPage(&step2_);
  AddPage(&step3_);
  AddPage(&step4_);
  AddPage(&step5_);
}

// The pages go first, then the sheet.
CWizardSheet::~CWizardSheet() {
  // Runs before the members are destroyed, so each page object still exists while its window goes.
  for (ui::PropertyPage* page :
       {static_cast<ui::PropertyPage*>(&step1_), static_cast<ui::PropertyPage*>(&step2_),
        static_cast<ui::PropertyPage*>(&step3_), static_cast<ui::PropertyPage*>(&step4_),
        static_cast<ui::PropertyPage*>(&step5_)}) {
    page->DestroyWindow();
  }
  DestroyWindow();
}

void CWizardSheet::OnSize(int cx, int cy) {
  ui::PropertySheet::OnSize(cx, cy);
  if (!firstSize_) return;
  // Cleared before the calls below, so that a size message they cause cannot run this block again.
  firstSize_ = false;
  AddMinimizeBox();
  SetIcon(icon_, true);
  SetIcon(icon_, false);
  // Above the full-screen background, even when the background is clicked.
  if (host_.Settings().showBackground) SetTopMost(true);
}

void CWizardSheet::OnMove(int x, int y) {
  ui::PropertySheet::OnMove(x, y);
  // On Windows a move message carries the client area's corner; the panel is placed from the outer
  // frame's, so that is read here.
  const ui::Rect frame = GetWindowRect();
  sidePanel_.FollowSheet({frame.left, frame.top});
}

}  // namespace lorvane::setup
