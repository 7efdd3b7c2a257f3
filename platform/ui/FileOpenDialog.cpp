/*
 * Runs the dialog through a FileOpenWindow that lives for one call and reads this object's options
 * by reference.
 */
#include "platform/ui/FileOpenDialog.h"

#include "platform/ui/FileOpenWindow.h"

namespace lorvane::ui {

std::optional<std::string> FileOpenDialog::Show(const Window* owner) {
  FileOpenWindow window(*this);
  return window.Run(owner);
}

}  // namespace lorvane::ui
