#pragma once
// The setup script in memory: every setting of the package's script and its file list.
// Fixed-width texts are FixedText slots (widths include the terminator); numbers are 32-bit
// signed; flags are true for the exact script text "TRUE".
#include <array>
#include <cstdint>
#include <string>

#include "platform/text/FixedText.h"
#include "setup/core/FileList.h"

namespace lorvane::setup {

// The eight text slots of one wizard page.
struct PageTexts {
  std::array<FixedText<256>, 8> slots;
};

// One file-type association: extension without the dot (empty = none) and the KIND\path of
// the program that opens such files.
struct FileTypeSetting {
  FixedText<4> extension;
  FixedText<255> program;
};

// Index of the language flag in interfaceTexts: "TRUE" selects the Chinese messages.
inline constexpr int kLanguageFlag = 0;

struct SetupSettings {
  // Page texts; page 2's slot 2 is replaced by agreementText.
  std::array<PageTexts, 5> pages;
  std::string agreementText;

  // Product row.
  FixedText<256> productName;
  FixedText<256> readmeFile;  // KIND\path; empty hides the check box
  FixedText<256> runFile;     // KIND\path; empty hides the check box
  std::int32_t sidePictureLength = 0;
  std::int32_t sidePictureOffset = 0;
  std::int32_t iconLength = 0;
  std::int32_t iconOffset = 0;
  std::array<FileTypeSetting, 2> fileTypes;

  // Appearance row.
  bool showBackground = false;
  std::int32_t backgroundPictureLength = 0;
  std::int32_t backgroundPictureOffset = 0;
  FixedText<68> backgroundCaption;
  std::int32_t backgroundColor = 0;  // COLORREF 0x00BBGGRR
  bool backgroundHasCaption = false;
  std::string backgroundText;
  std::string backgroundFont;  // font description
  std::int32_t backgroundTextColor = 0;
  std::int32_t splashPictureLength = 0;
  std::int32_t splashPictureOffset = 0;
  FixedText<65> preparingCaption;  // empty = no preparing box
  FixedText<255> preparingText;
  std::int32_t splashDuration = 0;  // milliseconds
  std::string preparingFont;

  // System row.
  std::array<std::string, 4> uninstallerTexts;
  std::string registryKeyName;
  std::string companyName;
  std::string fileMenuText;
  std::string fileMenuProgram;
  std::string folderMenuText;
  std::string folderMenuProgram;

  // Interface row: button captions, prompts and the language flag (index 0).
  std::array<std::string, 18> interfaceTexts;

  FileList fileList;
};

}  // namespace lorvane::setup
