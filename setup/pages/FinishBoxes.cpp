/*
 * Combines the shortcut flags of the whole file list, so one entry asking for a kind is enough to
 * enable its box. An empty list leaves the three shortcut boxes disabled.
 */
#include "setup/pages/FinishBoxes.h"

#include <cstdint>

namespace lorvane::setup {

FinishBoxes FinishBoxesFor(const SetupSettings& settings) {
  std::int32_t bits = 0;
  for (const FileEntry& entry : settings.fileList.Entries()) bits |= entry.shortcutFlags;
  FinishBoxes boxes;
  boxes.desktopEnabled = (bits & kDesktopShortcut) != 0;
  boxes.startMenuEnabled = (bits & kStartMenuShortcut) != 0;
  boxes.programGroupEnabled = (bits & kProgramGroupShortcut) != 0;
  boxes.readmeShown = !settings.readmeFile.Empty();
  boxes.runShown = !settings.runFile.Empty();
  return boxes;
}

}  // namespace lorvane::setup
