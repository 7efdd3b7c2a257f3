#pragma once
// Where the windows around the wizard go, in pixels, from the primary screen's size: the
// side panel, the splash with its preparing box, and the background title's shadow.
#include <cstdint>

namespace lorvane::setup {

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};
struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};
struct PixelRect {
  PixelPoint origin;
  PixelSize size;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The side panel's fixed size.
inline constexpr PixelSize kSidePanelSize{115, 250};

// The panel's first place, from the welcome page's window size.
PixelPoint SidePanelOrigin(PixelSize screen, PixelSize page);
// The panel's place while the sheet's top-left corner is at sheet.
PixelRect SidePanelBeside(PixelPoint sheet);

// The splash: a quarter of the screen in (plus 10), a sixth down, half the screen wide.
PixelRect SplashRect(PixelSize screen);
// The preparing box near the bottom-right corner of the screen, keeping its size.
PixelPoint PreparingBoxOrigin(PixelSize screen, PixelSize box);

// The background title is drawn at (5, 10) over its shadow, drawn further right by a seventh
// of the font's (negative) height in the inverse colour.
inline constexpr PixelPoint kBackgroundTextOrigin{5, 10};
PixelPoint BackgroundShadowOrigin(std::int32_t lfHeight);
std::uint32_t ShadowColour(std::uint32_t colorref);

}  // namespace lorvane::setup
