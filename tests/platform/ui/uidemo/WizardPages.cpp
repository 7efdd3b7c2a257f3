#include "tests/platform/ui/uidemo/WizardPages.h"

#include "platform/text/Gbk.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"

namespace uidemo {

using namespace lorvane::ui;
using lorvane::text::Sys;

bool QuestionPage::OnQueryCancel() {
  return MessageBox(GetSheet(), Sys("真的退出吗?"), Sys("向导"), MB_YESNO) == IDYES;
}

bool WelcomePage::OnSetActive() {
  GetSheet()->SetWizardButtons(PSWIZB_NEXT);
  GetSheet()->GetDlgItem(ID_WIZBACK).Show(false);
  GetSheet()->GetDlgItem(ID_WIZNEXT).SetText(Sys("下一步"));
  return true;
}

void WelcomePage::DoDataExchange(DataExchange& dx) { dx.Text(1101, label_, 47); }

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
  CheckDlgButton(accepted_ ? 1201 : 1202, BST_CHECKED);
  return true;
}

bool NamePage::OnSetActive() {
  GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
  return true;
}

bool NamePage::OnWizardFinish() { return UpdateData(true); }

void NamePage::DoDataExchange(DataExchange& dx) { dx.Text(1300, name_, 8); }

}  // namespace uidemo
