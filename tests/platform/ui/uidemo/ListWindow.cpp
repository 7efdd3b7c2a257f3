/*
 * Drives a list box through command handlers and prints its content on closing. The constructor
 * registers all handlers, even the one for button 1404, which exists only once OnInitDialog has
 * created it. Closing reads the items before the window is destroyed.
 */
#include "tests/platform/ui/uidemo/ListWindow.h"

#include <iostream>

#include "platform/text/Gbk.h"
#include "platform/ui/Styles.h"

namespace uidemo {

using namespace lorvane::ui;

ListWindow::ListWindow() : Dialog(101) {
  HandleCommand(1401, [this] {
    // The counter is raised first and clearing the list leaves it alone: add, add, clear, add
    // leaves one item, numbered 3.
    GetDlgItem(1400).AddString(lorvane::text::Sys("项目") + std::to_string(++added_));
  });
  HandleCommand(1402, [this] { GetDlgItem(1400).ResetContent(); });
  HandleCommand(1404, [this] { GetDlgItem(1400).AddString(lorvane::text::Sys("动态")); });
}

bool ListWindow::OnInitDialog() {
  Dialog::OnInitDialog();
  GetDlgItem(1400).SetColors(Rgb(0, 0, 160), Rgb(214, 211, 206));
  CreateControl(ControlKind::PushButton, 1404, lorvane::text::Sys("动态"),
                Rect::FromSize(210, 80, 60, 20), WS_VISIBLE | WS_TABSTOP);
  Control clip = GetDlgItem(1403);
  bool opened = clip.Open(300);
  // The line is printed whether or not the clip opened; the first value tells which.
  std::cout << "clip " << opened << " " << clip.FrameCount() << " " << clip.Play(0, -1, -1)
            << std::endl;
  return true;
}

void ListWindow::OnCancel() {
  Control list = GetDlgItem(1400);
  std::cout << "items " << list.GetCount();
  for (int i = 0; i < list.GetCount(); ++i)
    std::cout << " " << lorvane::text::GbkToUtf8(list.GetItemText(i));
  std::cout << std::endl;
  DestroyWindow();
}

}  // namespace uidemo
