/*
 * Gives the wizard pages their common behaviour, driven by the page number: it selects the button
 * frame, the cancel question and the page's texts. On activation the virtual ButtonsOnActivation
 * supplies the enabled buttons, so a page can change them without repeating the rest.
 */
#include "setup/core/SetupPage.h"

#include "platform/ui/PropertySheet.h"
#include "setup/core/PageFrame.h"
#include "setup/core/PageFrameView.h"

namespace lorvane::setup {

SetupPage::SetupPage(std::uint32_t templateId, int pageNumber, WizardHost& host)
    : ui::PropertyPage(templateId), host_(host), pageNumber_(pageNumber) {}

bool SetupPage::OnSetActive() {
  // GetSheet is dereferenced unchecked, so the page must already belong to a sheet.
  ApplyPageFrame(*GetSheet(), host_.Settings(), pageNumber_, ButtonsOnActivation());
  return ui::PropertyPage::OnSetActive();
}

bool SetupPage::OnQueryCancel() {
  const auto& question = PageFrameOf(pageNumber_).cancelQuestion;
  if (!question) return ui::PropertyPage::OnQueryCancel();
  return host_.AskQuestion(host_.InterfaceText(question->message),
                           host_.InterfaceText(question->okCaption),
                           host_.InterfaceText(question->cancelCaption));
}

// Page numbers start at 1 but the host's page index at 0.
std::string SetupPage::PageText(int slot) const { return host_.PageText(pageNumber_ - 1, slot); }

// False makes page 2 start with Next disabled; a page that remembers acceptance has to override
// this.
std::uint32_t SetupPage::ButtonsOnActivation() const { return EnabledButtons(pageNumber_, false); }

}  // namespace lorvane::setup
