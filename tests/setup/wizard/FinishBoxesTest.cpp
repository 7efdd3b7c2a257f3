/*
 * Checks how the finish page's boxes are derived from the settings: shortcut boxes from the flags
 * of the file list, the readme and run boxes from their own settings.
 */
#include <gtest/gtest.h>

#include "setup/pages/FinishBoxes.h"

namespace lorvane::setup {
namespace {

FileEntry WithFlags(std::int32_t flags) {
  FileEntry entry;
  entry.name = "a.exe";
  entry.shortcutFlags = flags;
  return entry;
}

TEST(FinishBoxesTest, ShortcutBoxesFollowTheBitsOfAnyEntry) {
  SetupSettings settings;
  FinishBoxes boxes = FinishBoxesFor(settings);
  EXPECT_FALSE(boxes.desktopEnabled || boxes.startMenuEnabled || boxes.programGroupEnabled);
  EXPECT_FALSE(boxes.readmeShown || boxes.runShown);

  settings.fileList.Append(WithFlags(kDesktopShortcut));
  // An entry without flags between two flagged ones shows that the bits are gathered over the
  // whole list and not taken from one entry.
  settings.fileList.Append(WithFlags(0));
  settings.fileList.Append(WithFlags(kProgramGroupShortcut));
  settings.readmeFile = "INSTALL_FOLDER\\readme.txt";
  boxes = FinishBoxesFor(settings);
  EXPECT_TRUE(boxes.desktopEnabled);
  EXPECT_FALSE(boxes.startMenuEnabled);
  EXPECT_TRUE(boxes.programGroupEnabled);
  EXPECT_TRUE(boxes.readmeShown);
  EXPECT_FALSE(boxes.runShown);
}

}  // namespace
}  // namespace lorvane::setup
