#pragma once
// Dialog 102: paints a red square, a picture and a text; with a timer it moves its progress bar
// ten times a tick and ends itself with IDOK after five ticks. With a popup it starts slowly,
// then shows on its first timer tick a green popup that it owns, 200 pixels right of and 50
// below its top-left corner, reaching beyond its frame. Cancel prints where the windows are.
#include "platform/ui/Dialog.h"
#include "platform/ui/Picture.h"
#include "tests/platform/ui/uidemo/SidePanel.h"

namespace uidemo {

class PaintWindow : public lorvane::ui::Dialog {
 public:
  PaintWindow(bool timed, bool popup);

 protected:
  bool OnInitDialog() override;
  void OnTimer(unsigned id) override;
  void OnPaint(lorvane::ui::Painter& painter) override;
  void OnCancel() override;

 private:
  static constexpr unsigned kPopupTimer = 8;
  bool timed_;
  bool popup_;
  SidePanel panel_;
  int ticks_ = 0;
  lorvane::ui::Picture picture_;
};

}  // namespace uidemo
