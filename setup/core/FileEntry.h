#pragma once
// One installed file as the setup script describes it.
#include <cstdint>

#include "platform/text/FixedText.h"

namespace lorvane::setup {

// folderKind values.
inline constexpr std::int32_t kWindowsFolderKind = 32;
inline constexpr std::int32_t kSystemFolderKind = 16;
inline constexpr std::int32_t kInstallFolderKind = 8;

// copyPolicy values: what to do when the target exists.
inline constexpr std::int32_t kOverwriteCopy = 64;
inline constexpr std::int32_t kKeepExistingCopy = 128;  // NOTEXIST_COPY
inline constexpr std::int32_t kAskCopy = 256;           // ASK_COPY

// shortcutFlags bits.
inline constexpr std::int32_t kDesktopShortcut = 1;
inline constexpr std::int32_t kStartMenuShortcut = 2;
inline constexpr std::int32_t kProgramGroupShortcut = 4;

struct FileEntry {
  FixedText<256> name;  // may hold a relative path
  std::int32_t shortcutFlags = 0;
  std::int32_t folderKind = kInstallFolderKind;
  FixedText<128> subfolder;
  std::int32_t copyPolicy = kOverwriteCopy;
  bool compressed = false;  // the stored data is an HGLZ stream
  std::int32_t storedLength = 0;
  std::int32_t packageOffset = 0;
  FixedText<64> shortcutName;  // without ".lnk"; empty = name up to its first "."
  FixedText<64> shortcutDescription;
  FixedText<128> shortcutGroupFolder;
  bool logForUninstall = false;
  bool quickLaunch = false;
  FixedText<64> fileTimes;  // empty = none
};

}  // namespace lorvane::setup
