/*
 * Shows the agreement and passes clicks on its two radio buttons to the gate, which holds the
 * choice. Activation and clicks both take the sheet's button state from that gate, so Next cannot
 * disagree with the radio button shown.
 */
#include "setup/pages/CStep2.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertySheet.h"
#include "setup/pages/PageShared.h"

namespace lorvane::setup {
namespace {

constexpr int kPage = 2;
constexpr int kAcceptSlot = 4;
constexpr int kDeclineSlot = 5;

}  // namespace

CStep2::CStep2(WizardHost& host) : SetupPage(kTemplate, kPage, host) {
  HandleCommand(kAcceptRadio, [this] { Choose(kAcceptRadio); });
  HandleCommand(kDeclineRadio, [this] { Choose(kDeclineRadio); });
}

bool CStep2::OnInitDialog() {
  firstLabel_ = PageText(0);
  secondLabel_ = PageText(1);
  agreement_ = Host().Settings().agreementText;
  ui::Control box = GetDlgItem(kAgreementBox);
  ui::Rect rect = box.GetRect();
  // Only the bottom edge moves: a box from 40 to 200 would then end at 225.
  rect.bottom += kTaller;
  box.Move(rect);
  acceptText_ = PageText(kAcceptSlot);
  declineText_ = PageText(kDeclineSlot);
  const bool result = SetupPage::OnInitDialog();
  // The radio texts are not part of DoDataExchange, so they are set here by hand.
  SetDlgItemText(kAcceptRadio, acceptText_);
  SetDlgItemText(kDeclineRadio, declineText_);
  return result;
}

void CStep2::DoDataExchange(ui::DataExchange& dx) {
  ExchangeLabel(dx, kFirstLabel, firstLabel_);
  ExchangeLabel(dx, kSecondLabel, secondLabel_);
  dx.Text(kAgreementBox, agreement_, kAgreementLimit);
}

bool CStep2::OnSetActive() {
  const bool active = SetupPage::OnSetActive();
  // The checks are set from the gate on activation, which also shows decline chosen on the first
  // visit.
  CheckDlgButton(kAcceptRadio, gate_.Accepted() ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  CheckDlgButton(kDeclineRadio, gate_.Accepted() ? ui::BST_UNCHECKED : ui::BST_CHECKED);
  return active;
}

std::uint32_t CStep2::ButtonsOnActivation() const { return gate_.Buttons(); }

void CStep2::Choose(int radioId) {
  gate_.Click(radioId);
  GetSheet()->SetWizardButtons(gate_.Buttons());
}

// Every repaint brings the agreement's caret back to its start.
void CStep2::OnPaint(ui::Painter&) { GetDlgItem(kAgreementBox).SetSel(0, 0); }

}  // namespace lorvane::setup
