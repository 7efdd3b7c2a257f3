/*
 * Each call builds a box on the stack and returns only when it is answered, so the texts passed
 * in, temporaries included, need to live just that long.
 */
#include "platform/ui/MessageBox.h"

#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/MessageBoxWindow.h"

namespace lorvane::ui {

int MessageBox(const Window* owner, std::string_view text, std::string_view caption,
               unsigned type) {
  MessageBoxWindow box(text, caption, type);
  return box.Run(owner);
}

int AppMessageBox(const Window* owner, std::string_view text, unsigned type) {
  const Application* app = Application::Current();
  return MessageBox(owner, text, app ? app->AppName() : std::string(), type);
}

}  // namespace lorvane::ui
