/*
 * Derives a font's base units and scales dialog units and twips to pixels with one shared rounding
 * rule.
 */
#include "platform/ui/DialogUnits.h"

#include <QFontMetrics>

#include "platform/ui/Font.h"

namespace lorvane::ui {

namespace {

// MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  // The product is widened so it cannot overflow. Half the divisor is added away from zero: 5 * 6
  // / 4 gives 8, and -5 gives -8.
  long long product = static_cast<long long>(a) * b;
  long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

BaseUnits DialogBaseUnits(std::string_view faceGbk, int points) {
  QFontMetrics metrics(Font::FromPoints(faceGbk, points).ToQFont());
  // The average width of the 52 Latin letters, rounded, and the character height.
  int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Halving with + 1 rounds the average: a total of 312 gives 12 per letter pair, then 13 / 2 = 6.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

int DialogToPixelsX(int units, const BaseUnits& base) { return MulDiv(units, base.x, 4); }
int DialogToPixelsY(int units, const BaseUnits& base) { return MulDiv(units, base.y, 8); }

Rect DialogToPixels(int x, int y, int cx, int cy, const BaseUnits& base) {
  return Rect::FromSize(DialogToPixelsX(x, base), DialogToPixelsY(y, base),
                        DialogToPixelsX(cx, base), DialogToPixelsY(cy, base));
}

int TwipsToPixels(int twips) { return TwipsToPixels(twips, 96); }
// At 96 dpi, 22 twips give 1 pixel and 23 give 2.
int TwipsToPixels(int twips, int dpi) { return MulDiv(twips, dpi, 1440); }

}  // namespace lorvane::ui
