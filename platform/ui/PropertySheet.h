#pragma once
// A property sheet in wizard mode: the pages one at a time above a row of buttons Back
// (ID_WIZBACK), Next (ID_WIZNEXT), Finish (ID_WIZFINISH, in Next's place), Cancel (IDCANCEL)
// and Help (IDHELP); buttons are controls of the sheet (GetDlgItem: caption, show, enable).
// Under automation every page change logs "page N" (N counted from 1).
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogUnits.h"
#include "platform/ui/Window.h"

namespace lorvane::ui {

class PropertyPage;

class PropertySheet : public Window {
 public:
  PropertySheet(std::string_view captionGbk, Window* parent = nullptr, int firstPage = 0);
  ~PropertySheet() override;

  void AddPage(PropertyPage* page);
  // Wizard mode is the only mode; kept so callers read as they would on Windows.
  void SetWizardMode() {}

  // Runs the sheet modally: ID_WIZFINISH or IDCANCEL (-1 when a page could not be made).
  int DoModal();
  // Ends the sheet's modal run with `result`.
  void EndDialog(int result);

  // PSWIZB_BACK | PSWIZB_NEXT | PSWIZB_FINISH | PSWIZB_DISABLEDFINISH: Back and Next are
  // enabled by their flags; FINISH shows an enabled Finish in place of Next, DISABLEDFINISH a
  // disabled one. Applied at once (not posted). Hidden buttons stay hidden.
  void SetWizardButtons(unsigned flags);
  // Shows page `index` (the current page's OnKillActive may refuse); false when refused.
  bool SetActivePage(int index);
  bool SetActivePage(PropertyPage* page);
  int GetActiveIndex() const { return active_; }
  PropertyPage* GetActivePage() const;
  PropertyPage* GetPage(int index) const;
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  // Presses a button as the user would (ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL).
  void PressButton(int id);

 protected:
  void OnCommand(int id) override;
  QWidget* FindControl(int id) const override;

 private:
  bool MakeSheet();
  void MakeButtons();
  bool MakePage(PropertyPage* page);
  void TabToButtonsAfter(QWidget* pageWidget);
  void LayOut();
  bool ChangePage(int index, bool askCurrent);
  void GoBack();
  void GoNext();
  void Finish();
  void Cancel();
  int IndexOfTemplate(int templateId) const;

  std::string caption_;
  Window* parent_;
  int firstPage_;
  int active_ = -1;
  unsigned buttons_ = PSWIZB_BACK | PSWIZB_NEXT;
  std::vector<PropertyPage*> pages_;
  Rect pageRect_;
  BaseUnits units_{6, 12};
};

}  // namespace lorvane::ui
