#include "setup/pages/CStep1.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Screen.h"
#include "setup/core/PageFrame.h"
#include "setup/core/PageFrameView.h"
#include "setup/pages/PageShared.h"

namespace lorvane::setup {
namespace {

constexpr int kPage = 1;

// Process-wide: the sheet caption and the side panel are each made once per run.
bool gCaptionPending = true;
bool gSidePanelPending = true;

}  // namespace

CStep1::CStep1(WizardHost& host) : ui::PropertyPage(kTemplate), host_(host) {}

bool CStep1::OnInitDialog() {
  for (std::size_t k = 0; k < texts_.size(); ++k) {
    texts_[k] = host_.PageText(kPage - 1, static_cast<int>(k));
  }
  return ui::PropertyPage::OnInitDialog();
}

void CStep1::DoDataExchange(ui::DataExchange& dx) {
  for (std::size_t k = 0; k < texts_.size(); ++k) {
    ExchangeLabel(dx, kFirstText + static_cast<int>(k), texts_[k]);
  }
}

bool CStep1::OnSetActive() {
  ui::PropertySheet& sheet = *GetSheet();
  ApplyPageFrame(sheet, host_.Settings(), kPage, EnabledButtons(kPage, false));
  if (gCaptionPending) {
    gCaptionPending = false;
    sheet.SetWindowText(host_.Settings().productName.View());
  }
  return ui::PropertyPage::OnSetActive();
}

void CStep1::OnSize(int cx, int cy) {
  ui::PropertyPage::OnSize(cx, cy);
  if (!gSidePanelPending) return;
  gSidePanelPending = false;
  const ui::Rect page = GetWindowRect();
  host_.CreateSidePanel(*this, SidePanelOrigin({ui::ScreenWidth(), ui::ScreenHeight()},
                                               {page.Width(), page.Height()}));
}

bool CStep1::OnQueryCancel() { return AskCancelQuestion(host_, kPage); }

}  // namespace lorvane::setup
