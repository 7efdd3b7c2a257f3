/*
 * Shows a file exception's message in an exclamation box titled with the application's name, or
 * with an empty title when no application object is current.
 */
#include "common/FileErrorBox.h"

#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

namespace lorvane {

void ShowFileErrorBox(const ui::Window* owner, const fs::FileException& error) {
  const ui::Application* app = ui::Application::Current();
  ui::MessageBox(owner, error.Message(), app ? app->AppName() : std::string(),
                 ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

}  // namespace lorvane
