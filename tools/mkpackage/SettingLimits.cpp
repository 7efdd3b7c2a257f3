/*
 * Measures settings against the limits of setup and reports what it finds as text instead of
 * throwing. CheckSettingLimits gathers the faults of labels, agreement and fonts in one list,
 * while FontFault stops at the first fault of a description. FontFault splits the text at the
 * colons, checks the number of values, then measures the face name and passes the other values to
 * NumberFault. kFontNames, kFaceIndex and kByteIndices refer to the same positions and must change
 * together.
 */
#include "tools/mkpackage/SettingLimits.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "setup/core/LabelLimits.h"
#include "tools/mkpackage/InterfaceTextNames.h"

namespace lorvane::mkpackage {
namespace {

constexpr std::size_t kFontValues = 14;
constexpr std::size_t kFaceIndex = 3;
// A LOGFONT face name has room for 32 characters with its terminating null, which leaves 31.
constexpr std::size_t kMaxFaceBytes = 31;
// The LOGFONT members held in a byte: charset, clip and out precision, italic, pitch and
// family, quality, strike-out, underline (by their place in the description).
constexpr std::array<std::size_t, 8> kByteIndices = {0, 1, 5, 7, 8, 9, 10, 11};
constexpr std::array<std::string_view, kFontValues> kFontNames = {
    "lfCharSet",   "lfClipPrecision", "lfEscapement",   "lfFaceName",       "lfHeight",
    "lfItalic",    "lfOrientation",   "lfOutPrecision", "lfPitchAndFamily", "lfQuality",
    "lfStrikeOut", "lfUnderline",     "lfWeight",       "lfWidth"};

// Sizes are in bytes, so a two-byte GBK character counts twice: 24 of them make 48 bytes and
// exceed a limit of 47.
std::string TooLong(std::size_t bytes, std::size_t limit, std::string_view where) {
  return "text is " + std::to_string(bytes) + " bytes in GBK; " + std::string(where) + " at most " +
         std::to_string(limit);
}

bool IsByteMember(std::size_t index) {
  for (std::size_t byte : kByteIndices)
    if (byte == index) return true;
  return false;
}

std::optional<std::string> NumberFault(std::string_view text, std::size_t index) {
  const std::string name(kFontNames[index]);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so comparing end with the end of the
  // text refuses "12x". It takes no leading space or plus sign, and a value beyond 64 bits comes
  // back as an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return name + " is not a decimal number: \"" + std::string(text) + "\"";
  // The low bound is -2147483647, so -2147483648 is refused: its magnitude does not fit a signed
  // 32-bit number.
  const std::int64_t low = IsByteMember(index) ? 0 : -std::numeric_limits<std::int32_t>::max();
  const std::int64_t high = IsByteMember(index) ? 255 : std::numeric_limits<std::int32_t>::max();
  if (value < low || value > high)
    return name + " is " + std::to_string(value) + "; it lies in " + std::to_string(low) + " to " +
           std::to_string(high);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FontFault(std::string_view description) {
  if (description.empty()) return std::nullopt;
  std::array<std::string_view, kFontValues> values{};
  std::size_t count = 0;
  for (std::size_t start = 0;; ++count) {
    const std::size_t colon = description.find(':', start);
    // Values past the fourteenth are counted but not stored. For the last value colon is npos, and
    // substr cuts the oversized length to what is left.
    if (count < kFontValues) values[count] = description.substr(start, colon - start);
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  // The loop leaves count at the number of colons, one less than the values: "a:b" ends with 1 and
  // becomes 2 here.
  if (++count != kFontValues)
    return "a font description has 14 values separated by \":\", not " + std::to_string(count);
  for (std::size_t i = 0; i < kFontValues; ++i) {
    if (i == kFaceIndex) {
      if (values[i].size() > kMaxFaceBytes)
        return "lfFaceName " + TooLong(values[i].size(), kMaxFaceBytes, "it holds");
    } else if (auto fault = NumberFault(values[i], i)) {
      return fault;
    }
  }
  return std::nullopt;
}

std::vector<SettingFault> CheckSettingLimits(const setup::SetupSettings& settings) {
  std::vector<SettingFault> faults;
  for (std::size_t page = 0; page < kPageNames.size(); ++page) {
    for (std::size_t slot = 0; slot < 8; ++slot) {
      // The page's mask has one bit per slot: with a mask of 5, only slots 0 and 2 are measured.
      if (!(setup::kReadBackLabels[page] >> slot & 1)) continue;
      const std::size_t bytes = settings.pages[page].slots[slot].View().size();
      if (bytes <= setup::kLabelLimit) continue;
      faults.push_back({"pages." + std::string(kPageNames[page]) + ".slot" + std::to_string(slot),
                        TooLong(bytes, setup::kLabelLimit, "setup reads a label back with")});
    }
  }
  if (settings.agreementText.size() > setup::kAgreementLimit) {
    faults.push_back({"pages.agreement.agreementText",
                      TooLong(settings.agreementText.size(), setup::kAgreementLimit,
                              "setup reads the agreement back with")});
  }
  for (const auto& [name, font] :
       {std::pair{"appearance.backgroundFont", &settings.backgroundFont},
        std::pair{"appearance.preparingFont", &settings.preparingFont}}) {
    if (auto fault = FontFault(*font)) faults.push_back({name, *fault});
  }
  return faults;
}

}  // namespace lorvane::mkpackage
