#pragma once
// A page of the wizard: its number on the sheet, the application object it talks to, the
// frame it puts on the sheet whenever it becomes current, and the question its Cancel asks.
#include <cstdint>
#include <string>

#include "platform/ui/PropertyPage.h"
#include "setup/core/WizardHost.h"

namespace lorvane::setup {

class SetupPage : public ui::PropertyPage {
 public:
  // Puts the page's frame on the sheet (buttons, captions, what is shown).
  bool OnSetActive() override;
  // The page's cancel question: true when the wizard is to end. A page without a question
  // ends it.
  bool OnQueryCancel() override;

 protected:
  // pageNumber: 1 to 5, the page's place on the sheet.
  SetupPage(std::uint32_t templateId, int pageNumber, WizardHost& host);

  WizardHost& Host() const { return host_; }
  // Slot of this page's texts.
  std::string PageText(int slot) const;
  // The wizard buttons enabled when the page becomes current; base: those of its frame.
  virtual std::uint32_t ButtonsOnActivation() const;

 private:
  WizardHost& host_;
  int pageNumber_;
};

}  // namespace lorvane::setup
