#pragma once
// The folder browser as the destination page uses it: a caption, a hint above the tree, and
// with English texts the buttons read "OK" and "Cancel".
#include <string>

namespace lorvane::ui {
class Window;
}

namespace lorvane::setup {

class CFolderBrowser {
 public:
  std::string caption;  // empty: the browser's own caption stays
  std::string hint;
  std::string result;  // the chosen folder after a successful Browse

  // 1 when the user chose a folder with a file-system path (then result holds it), else 0.
  int Browse(const ui::Window* owner, bool keepSystemLabels);
};

}  // namespace lorvane::setup
