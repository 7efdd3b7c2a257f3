#pragma once
// Font descriptions: 14 values separated by ":" that fill a LOGFONT, in the alphabetical
// order of its member names (lfCharSet first, lfWidth last).
#include <cstdint>
#include <string_view>

#include "common/FixedText.h"

namespace lorvane {

// The members of a Windows LOGFONT.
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

// Each value is the text between one ":" and the next (the first before the first ":", the
// last everything after the 13th). Numbers are lenient decimals; byte members keep the low
// 8 bits; the face name is cut to 31 bytes. Values missing from a short description are 0
// and the face name empty.
LogFont ParseFontSpec(std::string_view description);

}  // namespace lorvane
