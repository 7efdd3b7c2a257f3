/*
 * Runs a dialog whose course is set by two flags and driven by timers. OnInitDialog loads the
 * picture, places the window and starts the timers wanted; OnTimer then either brings up the popup
 * once or advances the progress bar until the dialog ends. Painting uses only the loaded picture
 * and fixed shapes, while cancelling prints the window positions for a caller to compare.
 */
#include "tests/platform/ui/uidemo/PaintWindow.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "platform/text/Gbk.h"
#include "platform/ui/Font.h"
#include "platform/ui/Icon.h"
#include "platform/ui/LogFont.h"
#include "platform/ui/Painter.h"

namespace uidemo {

using namespace lorvane::ui;

PaintWindow::PaintWindow(bool timed, bool popup) : Dialog(102), timed_(timed), popup_(popup) {}

bool PaintWindow::OnInitDialog() {
  Dialog::OnInitDialog();
  SetIcon(Icon::FromResource(128), true);
  picture_.LoadFromResource(300, "AVI");
  MoveWindow(10, 20, 240, 120);
  if (timed_) SetTimer(7, 10);
  if (popup_) {
    // A slow start (the setup program reads its package first), then the popup comes up on
    // the first timer tick, as the splash's preparing box does.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    SetTimer(kPopupTimer, 10);
  }
  return true;
}

namespace {

void PrintRect(const char* name, const Rect& r) {
  std::cout << name << " " << r.left << " " << r.top << " " << r.Width() << " " << r.Height()
            << "\n";
}

}  // namespace

void PaintWindow::OnCancel() {
  PrintRect("frame", GetWindowRect());
  // The client area's own origin, turned into screen coordinates, so that it can be compared with
  // the frame.
  Point client = ClientToScreen({0, 0});
  PrintRect("client",
            Rect::FromSize(client.x, client.y, GetClientRect().Width(), GetClientRect().Height()));
  if (panel_.IsWindow()) PrintRect("popup", panel_.GetWindowRect());
  // PrintRect doesn't flush, so the lines are pushed out before the dialog ends.
  std::cout.flush();
  Dialog::OnCancel();
}

void PaintWindow::OnTimer(unsigned id) {
  if (id == kPopupTimer) {
    // Stopping the timer first makes this a single shot, even if Create fails. The return below
    // keeps it out of ticks_.
    KillTimer(id);
    if (!panel_.Create(this)) return;
    Rect r = GetWindowRect();
    // With the window still at (10, 20) and 240 x 120 in size, the popup covers x 210 to 325 and y
    // 70 to 320, past the window's right edge at 250 and bottom edge at 140.
    panel_.MoveWindow(r.left + 200, r.top + 50, 115, 250);
    panel_.ShowWindow(true);
    return;
  }
  ++ticks_;
  // The bar goes 10, 20, 30, 40, 50; the fifth tick passes the check below and ends the dialog.
  GetDlgItem(1500).SetPos(ticks_ * 10);
  if (ticks_ < 5) return;
  KillTimer(id);
  std::cout << "ticks " << ticks_ << " timer " << id << " pos " << GetDlgItem(1500).GetPos()
            << std::endl;
  EndDialog(IDOK);
}

void PaintWindow::OnPaint(Painter& painter) {
  painter.FillRect(Rect::FromSize(0, 0, 20, 20), Rgb(255, 0, 0));
  painter.DrawPicture(picture_, Rect::FromSize(20, 0, 40, 20));
  // By the LOGFONT convention a negative height gives the character height, here 16, and not the
  // cell height.
  const lorvane::LogFont bold{.lfHeight = -16,
                              .lfWeight = 700,
                              .lfCharSet = 134,
                              .lfFaceName = lorvane::FixedText<32>(lorvane::text::Sys("宋体"))};
  painter.SetFont(Font::FromLogFont(bold));
  painter.SetTextColor(Rgb(0, 0, 255));
  painter.TextOut(5, 30, lorvane::text::Sys("文字"));
}

}  // namespace uidemo
