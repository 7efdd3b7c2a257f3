/*
 * Wires three pages and their sheet around one side panel that all but the agreement page hold by
 * reference. The welcome page creates the panel, the sheet places and shows it on each move, and
 * the name page measures it on Finish. Each page sets the wizard buttons when it becomes active,
 * so the state left by the page before it doesn't carry over.
 */
#include "tests/platform/ui/uidemo/WizardPages.h"

#include <iostream>

#include "platform/text/Gbk.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Icon.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"

namespace uidemo {

using namespace lorvane::ui;
using lorvane::text::Sys;

// Only Yes lets the cancel go on; any other answer keeps the wizard open.
bool QuestionPage::OnQueryCancel() {
  return MessageBox(GetSheet(), Sys("真的退出吗?"), Sys("向导"), MB_YESNO) == IDYES;
}

bool WelcomePage::OnSetActive() {
  GetSheet()->SetWizardButtons(PSWIZB_NEXT);
  // Hidden here, Back stays hidden until the agreement page shows it again.
  GetSheet()->GetDlgItem(ID_WIZBACK).Show(false);
  GetSheet()->GetDlgItem(ID_WIZNEXT).SetText(Sys("下一步"));
  return true;
}

void WelcomePage::DoDataExchange(DataExchange& dx) { dx.Text(1101, label_, 47); }

void WelcomePage::OnSize(int, int) {
  // Later sizes find the window already there and don't create it twice.
  if (!panel_.IsWindow()) panel_.Create(this);
}

void DemoSheet::OnSize(int, int) {
  if (sized_) return;
  // Set before the calls below, so a size change they cause returns at once.
  sized_ = true;
  AddMinimizeBox();
  SetIcon(Icon::FromResource(128), true);
  SetTopMost(true);
}

void DemoSheet::OnMove(int, int) {
  // Moves that come before the welcome page has created the panel are ignored.
  if (!panel_.IsWindow()) return;
  Rect r = GetWindowRect();
  panel_.MoveWindow(r.left + 10, r.top + 40, 115, 250);
  panel_.ShowWindow(true);
}

AgreementPage::AgreementPage() : QuestionPage(202) {
  HandleCommand(1201, [this] {
    accepted_ = 1;
    SetButtons();
  });
  HandleCommand(1202, [this] {
    accepted_ = 0;
    SetButtons();
  });
}

void AgreementPage::SetButtons() {
  GetSheet()->SetWizardButtons(accepted_ ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
}

bool AgreementPage::OnSetActive() {
  SetButtons();
  GetSheet()->GetDlgItem(ID_WIZBACK).Show(true);
  // accepted_ outlives a page change, so coming back restores both the radio button and the state
  // of Next.
  CheckDlgButton(accepted_ ? 1201 : 1202, BST_CHECKED);
  return true;
}

bool NamePage::OnSetActive() {
  GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
  return true;
}

bool NamePage::OnWizardFinish() {
  Rect sheet = GetSheet()->GetWindowRect();
  Rect panel = panel_.GetWindowRect();
  std::cout << "panel " << panel.left - sheet.left << " " << panel.top - sheet.top << " "
            << panel.Width() << " " << panel.Height() << " " << panel_.IsWindowVisible()
            << "\nsheet " << sheet.Width() << " " << sheet.Height() << std::endl;
  // The positions are printed first, even if the exchange then refuses the name.
  return UpdateData(true);
}

void NamePage::DoDataExchange(DataExchange& dx) { dx.Text(1300, name_, 8); }

}  // namespace uidemo
