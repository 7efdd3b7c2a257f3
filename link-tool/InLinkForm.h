#pragma once
// The window In_Link: the back-end path box with its Browse button (Com_back) and the button
// that runs the link procedure (Command1). The procedure itself is RunLink.
#include <string>

#include "platform/ui/Form.h"

namespace lorvane::link {

class InLinkForm : public ui::Form {
 public:
  // ownFolder: the tool's folder (GBK Windows path), where the front end and Net live.
  explicit InLinkForm(std::string ownFolder);

  // Makes and shows the window, centred on the screen; false when it could not be made.
  bool Open();

 private:
  void Browse();
  void Link();

  std::string ownFolder_;
};

}  // namespace lorvane::link
