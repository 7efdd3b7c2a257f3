#pragma once
// A font made from LOGFONT values: lfHeight negative is the character height in pixels,
// positive the cell height, 0 the default size; lfWeight 0 is normal, else 100..900; italic,
// underline and strike-out are flags; the GBK face name goes through the project's font
// aliases (宋体, 楷体_GB2312, System).
#include <string>
#include <string_view>

#include "platform/ui/LogFont.h"

class QFont;

namespace lorvane::ui {

class Font {
 public:
  static Font FromLogFont(const LogFont& logFont);
  // A dialog font: face name GBK and size in points (at 96 dpi).
  static Font FromPoints(std::string_view faceGbk, int points, int weight = 0, bool italic = false);

  // For the layer: the Qt font (built on each call, so a Font may outlive the application).
  QFont ToQFont() const;

  const std::string& FaceUtf8() const { return face_; }
  int PixelSize() const { return pixelSize_; }  // 0: the default size
  int Weight() const { return weight_; }

 private:
  std::string face_;  // UTF-8
  int pixelSize_ = 0;
  bool cellHeight_ = false;  // pixelSize_ is a cell height (positive lfHeight)
  int weight_ = 400;
  bool italic_ = false;
  bool underline_ = false;
  bool strikeOut_ = false;
};

}  // namespace lorvane::ui
