#pragma once
// Dialog 100: an edit limited to 10 bytes, a check box, two radio buttons, a progress bar, an
// icon and a button that asks a yes/no question and writes the answer into the edit.
#include <string>

#include "platform/ui/Dialog.h"

namespace uidemo {

class DemoDialog : public lorvane::ui::Dialog {
 public:
  DemoDialog();

  std::string name;
  int option = 0;
  int choice = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(lorvane::ui::DataExchange& dx) override;
};

}  // namespace uidemo
