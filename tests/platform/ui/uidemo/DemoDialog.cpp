/*
 * Ties three kinds of control traffic together: start-up prints measurements of the controls, a
 * command handler puts the answer to a question into edit 1000, and the data exchange links that
 * same edit to `name`, so the answer can end up in the result.
 */
#include "tests/platform/ui/uidemo/DemoDialog.h"

#include <iostream>

#include "platform/text/Gbk.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

namespace uidemo {

using namespace lorvane::ui;
using lorvane::text::Sys;

DemoDialog::DemoDialog() : Dialog(100) {
  HandleCommand(1003, [this] {
    int answer = MessageBox(this, Sys("继续吗?"), Sys("问题"), MB_YESNO | MB_ICONQUESTION);
    SetDlgItemText(1000, answer == IDYES ? "yes" : answer == IDNO ? "no" : "other");
  });
}

bool DemoDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  GetDlgItem(1020).SetRange(0, 1000);
  // 2000 is deliberately outside the range 0 to 1000 set just before; the "progress" line prints
  // the position the control reports afterwards.
  GetDlgItem(1020).SetPos(2000);
  Rect edit = GetDlgItem(1000).GetRect();
  std::cout << "units " << Units().x << " " << Units().y << "\n";
  std::cout << "edit " << edit.left << " " << edit.top << " " << edit.Width() << " "
            << edit.Height() << "\n";
  std::cout << "progress " << GetDlgItem(1020).GetPos() << "\n";
  std::cout << "icon " << (GetDlgItem(1030).GetRect().Width()) << std::endl;
  return true;
}

void DemoDialog::DoDataExchange(DataExchange& dx) {
  dx.Text(1000, name, 10);
  dx.Check(1001, option);
  dx.Radio(1010, choice);
}

}  // namespace uidemo
