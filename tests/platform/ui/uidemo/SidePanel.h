#pragma once
// A captionless 115 x 250 popup that the demo sheet keeps 10 pixels right of and 40 below its
// top-left corner, as the setup wizard's side panel.
#include "platform/ui/Dialog.h"

namespace uidemo {

class SidePanel : public lorvane::ui::Dialog {
 public:
  SidePanel() : Dialog(104) {}

 protected:
  bool OnInitDialog() override;
  void OnPaint(lorvane::ui::Painter& painter) override;
  bool PreTranslateInput() override;
};

}  // namespace uidemo
