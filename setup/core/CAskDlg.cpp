#include "setup/core/CAskDlg.h"

#include "platform/ui/DataExchange.h"

namespace lorvane::setup {

CAskDlg::CAskDlg() : ui::Dialog(kTemplate) {}

void CAskDlg::DoDataExchange(ui::DataExchange& dx) { dx.Text(kMessageControl, message); }

bool CAskDlg::OnInitDialog() {
  const bool result = ui::Dialog::OnInitDialog();
  GetDlgItem(kIconControl).SetIcon(icon);
  SetWindowText(caption);
  // The caller's captions always replace the template's, empty ones included.
  GetDlgItem(ui::IDOK).SetText(okCaption);
  GetDlgItem(ui::IDCANCEL).SetText(cancelCaption);
  return result;
}

}  // namespace lorvane::setup
