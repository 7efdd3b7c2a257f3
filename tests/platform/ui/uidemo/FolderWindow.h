#pragma once
// Dialog 105 as a modeless main window: choosing a drive moves the folder list to it, and
// every change of the folder list's path shows "路径:" and the path.
#include "platform/ui/Dialog.h"

namespace uidemo {

class FolderWindow : public lorvane::ui::Dialog {
 public:
  FolderWindow();

 protected:
  void OnCancel() override;
};

}  // namespace uidemo
