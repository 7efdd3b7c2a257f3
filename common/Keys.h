#pragma once
// The two built-in scrambler keys shared by setup, the uninstaller and the package builder.
#include <string_view>

namespace lorvane {

// Scrambles the setup script and the uninstaller block.
inline constexpr std::string_view kScriptKey = "Lv7qX2mR";
// Used by ScrambleBuffer and UnscrambleBuffer when they are given an empty key.
inline constexpr std::string_view kDefaultKey = "dFk9Tz3W";

static_assert(kScriptKey.size() == 8 && kDefaultKey.size() == 8);

}  // namespace lorvane
