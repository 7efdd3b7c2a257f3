#pragma once
// A font made from LOGFONT values: lfHeight negative is the character height in pixels,
// positive the cell height, 0 the default size; lfWeight 0 is normal, else 100..900; italic,
// underline and strike-out are flags; the GBK face name goes through the project's font
// aliases (宋体, 楷体_GB2312, System).
#include <memory>
#include <string_view>

#include "common/FontSpec.h"

class QFont;

namespace lorvane::ui {

class Font {
 public:
  Font();
  ~Font();
  Font(const Font& other);
  Font& operator=(const Font& other);

  static Font FromLogFont(const LogFont& logFont);
  // A dialog font: face name GBK and size in points (at 96 dpi).
  static Font FromPoints(std::string_view faceGbk, int points, int weight = 0,
                         bool italic = false);

  const QFont& Get() const;

 private:
  std::unique_ptr<QFont> font_;
};

}  // namespace lorvane::ui
