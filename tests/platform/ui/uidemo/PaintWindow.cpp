#include "tests/platform/ui/uidemo/PaintWindow.h"

#include <iostream>

#include "common/FontSpec.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Font.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Painter.h"

namespace uidemo {

using namespace lorvane::ui;

PaintWindow::PaintWindow(bool timed) : Dialog(102), timed_(timed) {}

bool PaintWindow::OnInitDialog() {
  Dialog::OnInitDialog();
  SetIcon(Icon::FromResource(128), true);
  picture_.LoadFromResource(300, "AVI");
  MoveWindow(10, 20, 240, 120);
  if (timed_) SetTimer(7, 10);
  return true;
}

void PaintWindow::OnTimer(unsigned id) {
  ++ticks_;
  GetDlgItem(1500).SetPos(ticks_ * 10);
  if (ticks_ < 5) return;
  KillTimer(id);
  std::cout << "ticks " << ticks_ << " timer " << id << " pos " << GetDlgItem(1500).GetPos() << std::endl;
  EndDialog(IDOK);
}

void PaintWindow::OnPaint(Painter& painter) {
  painter.FillRect(Rect::FromSize(0, 0, 20, 20), Rgb(255, 0, 0));
  painter.DrawPicture(picture_, Rect::FromSize(20, 0, 40, 20));
  painter.SetFont(Font::FromLogFont(lorvane::ParseFontSpec(lorvane::text::Sys("134:0:0:宋体:-16:0:0:0:0:0:0:0:700:0"))));
  painter.SetTextColor(Rgb(0, 0, 255));
  painter.TextOut(5, 30, lorvane::text::Sys("文字"));
}

}  // namespace uidemo
