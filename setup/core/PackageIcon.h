#pragma once
// The setup icon: the package's own icon when it carries one, else the program's icon 128.
#include <string_view>

#include "platform/ui/Icon.h"
#include "setup/core/SetupSettings.h"

namespace lorvane::setup {

inline constexpr std::uint32_t kSetupIconId = 128;

// iconLength below 1: icon resource 128; otherwise iconLength bytes at iconOffset of the
// package through LoadIconFromBytes. A null icon when neither gives one.
ui::Icon PackageIcon(const SetupSettings& settings, std::string_view packagePath);

}  // namespace lorvane::setup
