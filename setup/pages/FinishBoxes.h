#pragma once
// Which of the finish page's check boxes can be used: a shortcut box is enabled only when
// some entry asks for that kind of shortcut; the readme and run boxes show only when the
// script names the file.
#include "setup/core/SetupSettings.h"

namespace lorvane::setup {

inline constexpr int kDesktopBox = 1003;
inline constexpr int kProgramGroupBox = 1004;
inline constexpr int kStartMenuBox = 1005;
inline constexpr int kReadmeBox = 1006;
inline constexpr int kRunBox = 1007;

struct FinishBoxes {
  bool desktopEnabled = false;
  bool startMenuEnabled = false;
  bool programGroupEnabled = false;
  bool readmeShown = false;
  bool runShown = false;
};

FinishBoxes FinishBoxesFor(const SetupSettings& settings);

}  // namespace lorvane::setup
