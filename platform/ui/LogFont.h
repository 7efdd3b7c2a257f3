#pragma once
// The members of a Windows LOGFONT, from which the layer makes its fonts (Font::FromLogFont).
#include <cstdint>

#include "platform/text/FixedText.h"

namespace lorvane {

struct LogFont {
  std::int32_t lfHeight = 0;
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 0;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  FixedText<32> lfFaceName;

  friend bool operator==(const LogFont&, const LogFont&) = default;
};

}  // namespace lorvane
