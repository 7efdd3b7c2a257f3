#pragma once
// The project's fontconfig file: the system configuration plus strong aliases that map the
// programs' dialog fonts to Debian's faces (宋体 and SimSun to "AR PL UMing CN", 楷体_GB2312
// to "AR PL UKai CN", System to "DejaVu Sans").
#include <filesystem>
#include <string_view>

namespace lorvane::ui {

// The text of the configuration file.
std::string_view FontConfigText();

// Writes the file into the host's temporary folder (once per user and content) and points
// FONTCONFIG_FILE at it, unless FONTCONFIG_FILE is set already. Call before Qt starts; the
// application object does. Returns the file in use (empty when it could not be written).
std::filesystem::path InstallFontConfig();

}  // namespace lorvane::ui
