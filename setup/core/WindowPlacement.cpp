/*
 * Computes window positions and the shadow colour from its arguments alone, without touching a
 * window. Integer division drops fractions, and no result is clamped to the screen.
 */
#include "setup/core/WindowPlacement.h"

#include <cmath>

namespace lorvane::setup {

// A 1024x768 screen and a 400x300 page give (312 - 14, 234 - 58) = (298, 176).
PixelPoint SidePanelOrigin(PixelSize screen, PixelSize page) {
  return {(screen.width - page.width) / 2 - 14, (screen.height - page.height) / 2 - 58};
}

PixelRect SidePanelBeside(PixelPoint sheet) {
  return {{sheet.x + 10, sheet.y + 40}, kSidePanelSize};
}

PixelRect SplashRect(PixelSize screen) {
  return {{screen.width / 4 + 10, screen.height / 6}, {screen.width / 2, screen.height / 2 - 20}};
}

PixelPoint PreparingBoxOrigin(PixelSize screen, PixelSize box) {
  // A box 101 high on a 768 screen gives 606.5, cut to 606.
  const double y = screen.height - 1.5 * box.height - 10;
  return {screen.width - box.width - 30, static_cast<int>(std::trunc(y))};
}

PixelPoint BackgroundShadowOrigin(std::int32_t lfHeight) {
  // A height of -28 moves the shadow 4 to the right, to x = 9; heights from -6 to 6 give no shift.
  return {kBackgroundTextOrigin.x + lfHeight / -7, kBackgroundTextOrigin.y};
}

// Flips the three colour bytes and keeps the top one: 0x0000FF becomes 0xFFFF00.
std::uint32_t ShadowColour(std::uint32_t colorref) { return colorref ^ 0xFFFFFFu; }

}  // namespace lorvane::setup
