#pragma once
// What the uninstaller knows about the installation it removes: the first 15 fields of the
// uninstaller block appended to its own program file.
#include <array>
#include <cstdint>
#include <string>

namespace lorvane::vevove {

struct UninstallSettings {
  std::string productName;                  // 1: window caption, named in the headlines
  std::int32_t pictureLength = 0;           // 2: above 0: a side picture lies in the program file
  std::int32_t pictureOffset = 0;           // 3
  std::int32_t iconLength = 0;              // 4: above 0: the window icon lies in the program file
  std::int32_t iconOffset = 0;              // 5
  std::array<std::string, 2> registryKeys;  // 6, 7: root|subkey, removed with their subtree
  std::array<std::string, 2> registryValues;  // 8, 9: root|subkey|value name
  std::string productKeyName;                 // 10: HKEY_CURRENT_USER\Software\<this> is removed
  std::string languageFlag;                   // 11: "TRUE" for the Chinese texts
  std::string finishText;                     // 12: main button after a complete removal
  std::string removeText;                     // 13: main button at start
  std::string removeRestText;                 // 14: main button when files remain
  std::string hintText;                       // 15: step line at start

  bool Chinese() const { return languageFlag == "TRUE"; }
};

}  // namespace lorvane::vevove
