/*
 * Cuts a description into a fixed array of text pieces, then converts each piece by its position
 * into a font member. Missing pieces stay empty, and ParseDecimal turns those into 0, so no
 * separate check for short input is needed.
 */
#include "common/FontSpec.h"

#include <array>
#include <cstddef>

#include "common/Decimal.h"

namespace lorvane {
namespace {

constexpr std::size_t kValueCount = 14;

// The 14 value texts; those past the end of a short description are empty.
std::array<std::string_view, kValueCount> SplitValues(std::string_view description) {
  std::array<std::string_view, kValueCount> values{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < kValueCount && start <= description.size(); ++i) {
    // The last value is not searched for a colon; it takes all the remaining text.
    const std::size_t colon =
        i + 1 < kValueCount ? description.find(':', start) : std::string_view::npos;
    values[i] = description.substr(start, colon == std::string_view::npos ? colon : colon - start);
    // Without a further colon, start goes past the end and stops the loop. A trailing colon leaves
    // start equal to the size, which gives one more, empty value.
    start = colon == std::string_view::npos ? description.size() + 1 : colon + 1;
  }
  return values;
}

std::uint8_t LowByte(std::string_view text) {
  // Going through unsigned makes the cut well defined for negatives: 300 gives 44 and -1 gives
  // 255.
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(ParseDecimal(text)) & 0xFF);
}

}  // namespace

LogFont ParseFontSpec(std::string_view description) {
  const auto v = SplitValues(description);
  LogFont font;
  font.lfCharSet = LowByte(v[0]);
  font.lfClipPrecision = LowByte(v[1]);
  font.lfEscapement = ParseDecimal(v[2]);
  font.lfFaceName = v[3];
  font.lfHeight = ParseDecimal(v[4]);
  font.lfItalic = LowByte(v[5]);
  font.lfOrientation = ParseDecimal(v[6]);
  font.lfOutPrecision = LowByte(v[7]);
  font.lfPitchAndFamily = LowByte(v[8]);
  font.lfQuality = LowByte(v[9]);
  font.lfStrikeOut = LowByte(v[10]);
  font.lfUnderline = LowByte(v[11]);
  font.lfWeight = ParseDecimal(v[12]);
  font.lfWidth = ParseDecimal(v[13]);
  return font;
}

}  // namespace lorvane
