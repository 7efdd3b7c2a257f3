/*
 * Links the controls by notifications set up in the constructor: a new drive sets the folder
 * list's path, and the folder list's own change notification updates the label.
 */
#include "tests/platform/ui/uidemo/FolderWindow.h"

#include <iostream>

#include "platform/text/Gbk.h"

namespace uidemo {

using namespace lorvane::ui;
using lorvane::text::Sys;

FolderWindow::FolderWindow() : Dialog(105) {
  HandleNotify(1600, CBN_SELCHANGE,
               [this] { GetDlgItem(1601).SetPath(GetDlgItem(1600).GetPath()); });
  HandleNotify(1601, FLN_CHANGE,
               [this] { SetDlgItemText(1602, Sys("路径:") + GetDlgItem(1601).GetPath()); });
}

// Label and drive are read before DestroyWindow, while the controls still exist.
void FolderWindow::OnCancel() {
  std::cout << "label " << lorvane::text::GbkToUtf8(GetDlgItemText(1602)) << " drive "
            << lorvane::text::GbkToUtf8(GetDlgItem(1600).GetPath()) << std::endl;
  DestroyWindow();
}

}  // namespace uidemo
