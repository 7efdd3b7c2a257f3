#include "platform/ui/FontConfig.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <system_error>

#include "platform/fs/WholeFile.h"

namespace lorvane::ui {

namespace {

// The aliases come before the system configuration so that its own rules for these names
// (and its generic fallbacks) cannot get ahead of them.
constexpr std::string_view kFontConfig = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Dialog fonts of the programs mapped to Debian's faces. -->
<fontconfig>
  <alias binding="strong">
    <family>宋体</family>
    <prefer><family>AR PL UMing CN</family></prefer>
  </alias>
  <alias binding="strong">
    <family>SimSun</family>
    <prefer><family>AR PL UMing CN</family></prefer>
  </alias>
  <alias binding="strong">
    <family>新宋体</family>
    <prefer><family>AR PL UMing CN</family></prefer>
  </alias>
  <alias binding="strong">
    <family>楷体_GB2312</family>
    <prefer><family>AR PL UKai CN</family></prefer>
  </alias>
  <alias binding="strong">
    <family>System</family>
    <prefer><family>DejaVu Sans</family></prefer>
  </alias>
  <alias binding="strong">
    <family>MS Shell Dlg</family>
    <prefer><family>DejaVu Sans</family></prefer>
  </alias>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
</fontconfig>
)";

bool SameContent(const std::filesystem::path& path, std::string_view text) {
  const auto bytes = fs::ReadWholeFile(path, text.size());
  return bytes && *bytes == text;
}

}  // namespace

std::string_view FontConfigText() { return kFontConfig; }

std::filesystem::path InstallFontConfig() {
  if (const char* set = std::getenv("FONTCONFIG_FILE"); set && *set) return set;
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
  if (ec) folder = "/tmp";
  auto hash = std::hash<std::string_view>{}(kFontConfig)&0xFFFFFFFFu;
  std::ostringstream name;
  name << "lorvane-fonts-" << getuid() << "-" << std::hex << hash << ".conf";
  std::filesystem::path path = folder / name.str();
  // Replaced whole, so that programs starting at the same time never read half a file.
  if (!SameContent(path, kFontConfig) && !fs::ReplaceFileContents(path, kFontConfig)) return {};
  setenv("FONTCONFIG_FILE", path.c_str(), 1);
  return path;
}

}  // namespace lorvane::ui
