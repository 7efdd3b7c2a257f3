#include "platform/ui/FileErrorBox.h"

#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

namespace lorvane::ui {

void ShowFileErrorBox(const Window* owner, const fs::FileException& error) {
  const Application* app = Application::Current();
  MessageBox(owner, error.Message(), app ? app->AppName() : std::string(),
             MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace lorvane::ui
