#pragma once
// The uninstaller block: the one row of 18 fields that the install appends to vevove.exe and
// the uninstaller reads back to know the product, its pictures, its language, its button
// texts and the registry items to take away.
#include <cstdint>
#include <string>

#include "setup/core/SetupSettings.h"

namespace lorvane::setup {

inline constexpr std::int32_t kUninstallerBlockFields = 18;

// Where the side picture and the setup icon lie in vevove.exe. A missing item has length 0
// and the offset where it would have begun.
struct UninstallerPictures {
  std::int64_t pictureLength = 0;
  std::int64_t pictureOffset = 0;
  std::int64_t iconLength = 0;
  std::int64_t iconOffset = 0;
};

// The block as field text, not yet scrambled, without a terminating zero byte.
std::string UninstallerBlockText(const SetupSettings& settings,
                                 const UninstallerPictures& pictures);

}  // namespace lorvane::setup
