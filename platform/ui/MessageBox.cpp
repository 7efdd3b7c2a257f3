#include "platform/ui/MessageBox.h"

#include "platform/ui/MessageBoxWindow.h"

namespace lorvane::ui {

int MessageBox(const Window* owner, std::string_view text, std::string_view caption,
               unsigned type) {
  MessageBoxWindow box(text, caption, type);
  return box.Run(owner);
}

}  // namespace lorvane::ui
