/*
 * Shows a file exception by handing its message text and the icon flags to AppMessageBox.
 */
#include "platform/ui/FileErrorBox.h"

#include "platform/ui/MessageBox.h"

namespace lorvane::ui {

void ShowFileErrorBox(const Window* owner, const fs::FileException& error) {
  AppMessageBox(owner, error.Message(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace lorvane::ui
