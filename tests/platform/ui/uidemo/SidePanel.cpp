#include "tests/platform/ui/uidemo/SidePanel.h"

#include "platform/ui/Application.h"
#include "platform/ui/Painter.h"

namespace uidemo {

using namespace lorvane::ui;

bool SidePanel::OnInitDialog() {
  Dialog::OnInitDialog();
  RemoveCaption();
  MoveWindow(0, 0, 115, 250);
  return true;
}

void SidePanel::OnPaint(Painter& painter) { painter.FillRect(GetClientRect(), Rgb(0, 128, 0)); }

// Clicks on the panel bring the main window to the front and do nothing else.
bool SidePanel::PreTranslateInput() {
  if (Window* main = Application::Current()->MainWindow()) main->SetActiveWindow();
  return true;
}

}  // namespace uidemo
