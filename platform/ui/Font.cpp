#include "platform/ui/Font.h"

#include <QFont>
#include <algorithm>
#include <cstdint>

#include "platform/text/Gbk.h"

namespace lorvane::ui {

namespace {

constexpr int kDefaultPixelSize = 12;
constexpr int kMaxPixelSize = 2000;
constexpr int kNormalWeight = 400;

}  // namespace

Font Font::FromLogFont(const LogFont& logFont) {
  Font font;
  font.face_ = text::GbkToUtf8(logFont.lfFaceName.View());
  // In 64 bits: the most negative height has no 32-bit magnitude.
  const std::int64_t height = logFont.lfHeight;
  font.pixelSize_ =
      static_cast<int>(std::min<std::int64_t>(height < 0 ? -height : height, kMaxPixelSize));
  font.cellHeight_ = logFont.lfHeight > 0;
  font.weight_ = logFont.lfWeight == 0 ? kNormalWeight : std::clamp(logFont.lfWeight, 1, 1000);
  font.italic_ = logFont.lfItalic != 0;
  font.underline_ = logFont.lfUnderline != 0;
  font.strikeOut_ = logFont.lfStrikeOut != 0;
  return font;
}

// Points at 96 dpi, as a dialog template's font: lfHeight = -MulDiv(points, 96, 72).
Font Font::FromPoints(std::string_view faceGbk, int points, int weight, bool italic) {
  Font font;
  font.face_ = text::GbkToUtf8(faceGbk);
  font.pixelSize_ = (std::clamp(points, 1, 1000) * 96 + 36) / 72;
  font.weight_ = weight == 0 ? kNormalWeight : std::clamp(weight, 1, 1000);
  font.italic_ = italic;
  return font;
}

QFont Font::ToQFont() const {
  QFont font(QString::fromStdString(face_));
  // A positive height is the cell height; the faces in use have no internal leading to
  // take off, so both forms give the same pixel size.
  font.setPixelSize(pixelSize_ > 0 ? pixelSize_ : kDefaultPixelSize);
  font.setWeight(static_cast<QFont::Weight>(weight_));
  font.setItalic(italic_);
  font.setUnderline(underline_);
  font.setStrikeOut(strikeOut_);
  return font;
}

}  // namespace lorvane::ui
