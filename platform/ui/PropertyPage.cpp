/*
 * Default answers of a wizard page: every move is allowed, and leaving the page first passes
 * through UpdateData(true).
 */
#include "platform/ui/PropertyPage.h"

#include "platform/ui/PropertySheet.h"

namespace lorvane::ui {

PropertyPage::PropertyPage(std::uint32_t templateId) : Dialog(templateId) {}

bool PropertyPage::OnSetActive() { return true; }
bool PropertyPage::OnKillActive() { return UpdateData(true); }
int PropertyPage::OnWizardBack() { return 0; }
int PropertyPage::OnWizardNext() { return 0; }
bool PropertyPage::OnWizardFinish() { return true; }
bool PropertyPage::OnQueryCancel() { return true; }

void PropertyPage::OnOK() {}

// Goes through the sheet's Cancel button, so the current page's OnQueryCancel is still asked.
void PropertyPage::OnCancel() {
  if (sheet_) sheet_->PressButton(IDCANCEL);
}

}  // namespace lorvane::ui
