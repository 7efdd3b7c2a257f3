/*
 * Shows the welcome page's eight script lines and uses its first events for two jobs done once per
 * run. The texts are loaded before the base class initialises the page, so they are ready for the
 * data exchange that puts them into the labels.
 */
#include "setup/pages/CStep1.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Screen.h"
#include "setup/pages/PageShared.h"

namespace lorvane::setup {
namespace {

constexpr int kPage = 1;

}  // namespace

CStep1::CStep1(WizardHost& host) : SetupPage(kTemplate, kPage, host) {}

bool CStep1::OnInitDialog() {
  for (std::size_t k = 0; k < texts_.size(); ++k) texts_[k] = PageText(static_cast<int>(k));
  return SetupPage::OnInitDialog();
}

void CStep1::DoDataExchange(ui::DataExchange& dx) {
  for (std::size_t k = 0; k < texts_.size(); ++k) {
    ExchangeLabel(dx, kFirstText + static_cast<int>(k), texts_[k]);
  }
}

bool CStep1::OnSetActive() {
  const bool active = SetupPage::OnSetActive();
  // The flag keeps a return to this page from setting the caption again.
  if (captionPending_) {
    captionPending_ = false;
    GetSheet()->SetWindowText(Host().Settings().productName.View());
  }
  return active;
}

void CStep1::OnSize(int cx, int cy) {
  SetupPage::OnSize(cx, cy);
  if (!sidePanelPending_) return;
  // Cleared before the panel is made, so a size event raised meanwhile cannot make a second one.
  sidePanelPending_ = false;
  const ui::Rect page = GetWindowRect();
  Host().CreateSidePanel(*this, SidePanelOrigin({ui::ScreenWidth(), ui::ScreenHeight()},
                                                {page.Width(), page.Height()}));
}

}  // namespace lorvane::setup
