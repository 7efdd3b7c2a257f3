#pragma once
// Settings that the script format holds but setup cannot use: a page label longer than the
// page reads back (47 bytes) or an agreement longer than 4096 bytes, which keep the wizard on
// that page for good, and a font description outside its format.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/core/SetupSettings.h"

namespace lorvane::mkpackage {

struct SettingFault {
  std::string field;  // the manifest's name of it ("pages.finish.slot0")
  std::string what;
};

// Every fault of settings, in script order.
std::vector<SettingFault> CheckSettingLimits(const setup::SetupSettings& settings);

// Why a font description (GBK) is outside its format: 14 values separated by ":", the face
// name of at most 31 bytes, the byte members 0 to 255, the others 32-bit decimals whose
// magnitude fits 32 bits too. Nothing for a sound one and for an empty text (no font).
std::optional<std::string> FontFault(std::string_view description);

}  // namespace lorvane::mkpackage
