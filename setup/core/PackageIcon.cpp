/*
 * Picks the setup icon by its length first, so a package without one is not read; a failed read
 * gives a null icon, not the built-in one.
 */
#include "setup/core/PackageIcon.h"

#include "common/FileRange.h"
#include "common/IconFromBytes.h"

namespace lorvane::setup {

ui::Icon PackageIcon(const SetupSettings& settings, std::string_view packagePath) {
  if (settings.iconLength < 1) return ui::Icon::FromResource(kSetupIconId);
  const auto bytes = ReadFileRange(packagePath, settings.iconOffset, settings.iconLength);
  return bytes ? LoadIconFromBytes(*bytes) : ui::Icon();
}

}  // namespace lorvane::setup
