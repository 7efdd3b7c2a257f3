#pragma once
// Drawing in a paint handler (OnPaint): fills, pictures stretched into rectangles, icons and
// text lines in a font and colour, always with a transparent text background.
#include <string_view>

#include "platform/ui/WinDefs.h"

class QPainter;

namespace lorvane::ui {

class Font;
class Icon;
class Picture;

class Painter {
 public:
  explicit Painter(QPainter& painter) : painter_(painter) {}

  void FillRect(const Rect& rect, ColorRef color);
  // The whole picture stretched into rect; nothing for a null picture.
  void DrawPicture(const Picture& picture, const Rect& rect);
  // The icon at its own size with its top-left corner at (x, y).
  void DrawIcon(int x, int y, const Icon& icon);
  void SetFont(const Font& font);
  void SetTextColor(ColorRef color);
  // One line of text with its top-left corner at (x, y) (TextOut).
  void TextOut(int x, int y, std::string_view gbk);

  QPainter& Get() { return painter_; }

 private:
  QPainter& painter_;
};

}  // namespace lorvane::ui
