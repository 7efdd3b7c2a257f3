#pragma once
// Dialog units to pixels, as Windows converts them: the base units of a dialog come from its
// font (the average width of the 52 Latin letters and the character height); a horizontal unit
// is a quarter of the base width, a vertical unit an eighth of the base height.
#include <string_view>

#include "platform/ui/WinDefs.h"

namespace lorvane::ui {

struct BaseUnits {
  int x = 0;  // pixels per 4 horizontal dialog units
  int y = 0;  // pixels per 8 vertical dialog units
  friend bool operator==(const BaseUnits&, const BaseUnits&) = default;
};

// Base units of a dialog font: face name GBK ("宋体"), size in points at 96 dpi. Needs the
// application object (a running QApplication). 宋体 9 gives 6 x 12.
BaseUnits DialogBaseUnits(std::string_view faceGbk, int points);

// MapDialogRect: rounds as Windows does (MulDiv).
int DialogToPixelsX(int units, const BaseUnits& base);
int DialogToPixelsY(int units, const BaseUnits& base);
Rect DialogToPixels(int x, int y, int cx, int cy, const BaseUnits& base);

// Twips (1/1440 inch) to pixels at 96 dpi: 15 twips a pixel, rounded.
int TwipsToPixels(int twips);
// The same at `dpi` dots per inch.
int TwipsToPixels(int twips, int dpi);

}  // namespace lorvane::ui
