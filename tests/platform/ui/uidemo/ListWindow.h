#pragma once
// Dialog 101 as the modeless main window: "添加" adds a line to the list box, "清除" empties
// it, "关闭" (or the close box) destroys the window, which ends the program.
#include "platform/ui/Dialog.h"

namespace uidemo {

class ListWindow : public lorvane::ui::Dialog {
 public:
  ListWindow();

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  int added_ = 0;
};

}  // namespace uidemo
