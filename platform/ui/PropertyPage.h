#pragma once
// A page of a property sheet, made from a child template when the sheet is shown. The sheet
// calls the wizard handlers when its buttons are pressed; the control commands of the page
// reach the page's own OnCommand.
#include <cstdint>

#include "platform/ui/Dialog.h"

namespace lorvane::ui {

class PropertySheet;

class PropertyPage : public Dialog {
 public:
  explicit PropertyPage(std::uint32_t templateId);

  // The sheet the page was added to (null before AddPage).
  PropertySheet* GetSheet() const { return sheet_; }

  // Each time the page becomes the current page; false keeps the previous page.
  virtual bool OnSetActive();
  // Before the page is left (Back, Next, SetActivePage); base: UpdateData(true). False keeps
  // the page.
  virtual bool OnKillActive();
  // Back / Next pressed, before OnKillActive: 0 goes to the previous / next page, -1 stays,
  // any other value is the template id of the page to go to.
  virtual int OnWizardBack();
  virtual int OnWizardNext();
  // Finish pressed: true ends the wizard with ID_WIZFINISH (no OnKillActive runs). Base: true.
  virtual bool OnWizardFinish();
  // Cancel pressed or the sheet's close box: true ends the wizard with IDCANCEL. Base: true.
  virtual bool OnQueryCancel();

 protected:
  // Enter and Esc inside a page belong to the sheet.
  void OnOK() override;
  void OnCancel() override;

 private:
  friend class PropertySheet;
  PropertySheet* sheet_ = nullptr;
};

}  // namespace lorvane::ui
