#include "setup/core/CBackgroundWnd.h"

#include "common/FontSpec.h"
#include "common/PictureHolder.h"
#include "platform/ui/Font.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Screen.h"
#include "setup/core/WindowPlacement.h"

namespace lorvane::setup {

CBackgroundWnd::CBackgroundWnd(const SetupSettings& settings, const CPictureHolder& picture)
    : ui::Dialog(kTemplate), settings_(settings), picture_(picture) {}

bool CBackgroundWnd::OnInitDialog() {
  const bool result = ui::Dialog::OnInitDialog();
  if (!settings_.backgroundHasCaption) RemoveCaption();
  // Clicks on it are swallowed; the focus stays with the wizard above it.
  SetNoActivate();
  SetSize(ui::ScreenWidth(), ui::ScreenHeight());
  // Without a title bar the title is still the window's name on the taskbar.
  SetWindowText(title);
  return result;
}

void CBackgroundWnd::OnPaint(ui::Painter& painter) {
  painter.FillRect(GetClientRect(), fillColour);
  const ui::Rect outer = GetWindowRect();
  picture_.Draw(painter, outer.left, outer.top, outer.Width(), outer.Height());

  const LogFont logFont = ParseFontSpec(settings_.backgroundFont);
  painter.SetFont(ui::Font::FromLogFont(logFont));
  const auto textColour = static_cast<ui::ColorRef>(settings_.backgroundTextColor);
  const PixelPoint shadow = BackgroundShadowOrigin(logFont.lfHeight);
  painter.SetTextColor(ShadowColour(textColour));
  painter.TextOut(shadow.x, shadow.y, settings_.backgroundText);
  painter.SetTextColor(textColour);
  painter.TextOut(kBackgroundTextOrigin.x, kBackgroundTextOrigin.y, settings_.backgroundText);
}

}  // namespace lorvane::setup
