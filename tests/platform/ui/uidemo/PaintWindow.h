#pragma once
// Dialog 102: paints a red square, a picture and a text; with a timer it moves its progress bar
// ten times a tick and ends itself with IDOK after five ticks.
#include "platform/ui/Dialog.h"
#include "platform/ui/Picture.h"

namespace uidemo {

class PaintWindow : public lorvane::ui::Dialog {
 public:
  explicit PaintWindow(bool timed);

 protected:
  bool OnInitDialog() override;
  void OnTimer(unsigned id) override;
  void OnPaint(lorvane::ui::Painter& painter) override;

 private:
  bool timed_;
  int ticks_ = 0;
  lorvane::ui::Picture picture_;
};

}  // namespace uidemo
