/*
 * Keeps a picture popup next to the wizard: it is created beside a page, moved whenever the
 * sheet's position is passed in, and hands activation to the main window on input.
 */
#include "setup/core/CSidePanel.h"

#include "common/PictureHolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Painter.h"

namespace lorvane::setup {

CSidePanel::CSidePanel(const CPictureHolder& picture)
    : ui::Dialog(kDeclaredTemplate), picture_(picture) {}

bool CSidePanel::CreateBeside(ui::Window& page, PixelPoint origin) {
  // Stored before Create because OnInitDialog places the panel from it.
  origin_ = origin;
  if (!Create(kWindowTemplate, &page)) return false;
  ShowWindow(true);
  return true;
}

void CSidePanel::FollowSheet(PixelPoint sheetTopLeft) {
  if (!IsWindow()) return;
  const PixelRect place = SidePanelBeside(sheetTopLeft);
  MoveWindow(place.origin.x, place.origin.y, place.size.width, place.size.height);
  ShowWindow(true);
}

bool CSidePanel::OnInitDialog() {
  const bool result = ui::Dialog::OnInitDialog();
  RemoveCaption();
  // Clicks bring the wizard to the front; the panel itself never holds the focus.
  SetNoActivate();
  MoveWindow(origin_.x, origin_.y, kSidePanelSize.width, kSidePanelSize.height);
  return result;
}

void CSidePanel::OnPaint(ui::Painter& painter) {
  // The whole window expressed in client coordinates. If the client area starts 3 pixels inside
  // the frame, left and top are -3, so the picture is laid out from the frame's corner.
  const ui::Rect area = ScreenToClient(GetWindowRect());
  picture_.Draw(painter, area.left, area.top, area.Width(), area.Height());
}

bool CSidePanel::PreTranslateInput() {
  if (ui::Application* app = ui::Application::Current(); app && app->MainWindow()) {
    app->MainWindow()->SetActiveWindow();
  }
  // Input is swallowed even when there is no main window to activate.
  return true;
}

}  // namespace lorvane::setup
