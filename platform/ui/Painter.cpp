/*
 * Thin drawing calls over a QPainter that the caller owns. Font and colour set here stay in that
 * painter until changed, so SetFont and SetTextColor have to come before the TextOut they are
 * meant for.
 */
#include "platform/ui/Painter.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/ui/Font.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Picture.h"
#include "platform/ui/QtText.h"

namespace lorvane::ui {

void Painter::FillRect(const Rect& rect, ColorRef color) {
  // Width and height are passed because a QRect built from two corner points would count the
  // bottom-right pixel as inside.
  painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(color));
}

void Painter::DrawPicture(const Picture& picture, const Rect& rect) {
  if (picture.IsNull() || rect.Width() <= 0 || rect.Height() <= 0) return;
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_.drawImage(QRect(rect.left, rect.top, rect.Width(), rect.Height()), picture.Image());
}

void Painter::DrawIcon(int x, int y, const Icon& icon) {
  // When the icon has no image to give for 32, nothing is drawn.
  if (const QImage* image = icon.ImageFor(32)) painter_.drawImage(QPoint(x, y), *image);
}

void Painter::SetFont(const Font& font) { painter_.setFont(font.ToQFont()); }

void Painter::SetTextColor(ColorRef color) { painter_.setPen(ToQColor(color)); }

// (x, y) is the top-left corner of the text cell, as TextOut places it.
void Painter::TextOut(int x, int y, std::string_view gbk) {
  // QPainter places text by its baseline, so the ascent of the current font is added: with y 20
  // and an ascent of 12 the baseline is at 32.
  QFontMetrics metrics(painter_.font());
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.drawText(QPoint(x, y + metrics.ascent()), FromGbk(gbk));
}

}  // namespace lorvane::ui
