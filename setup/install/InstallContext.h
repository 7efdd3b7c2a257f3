#pragma once
// What the install engine works on: the script's settings, the package they came from, the
// three base folders, and the one question the engine may have to put to the user.
#include <string>
#include <string_view>

#include "platform/fs/Files.h"
#include "setup/core/SetupSettings.h"
#include "setup/install/InstallFolders.h"

namespace lorvane::setup {

// The question box: message with an OK and a Cancel caption. Returns true unless the OK
// button was pressed (closing the box any other way also gives true).
class Questioner {
 public:
  virtual ~Questioner() = default;
  virtual bool AskQuestion(std::string_view message, std::string_view okCaption,
                           std::string_view cancelCaption) = 0;
};

struct InstallContext {
  SetupSettings& settings;
  std::string packagePath;  // Windows path of the running package
  InstallFolders folders;   // windows, system, install (install ends with a backslash)
  Questioner& questioner;
  fs::File package = {};  // the package held open while the entries are placed, see Package()

  // languageFlag "TRUE" selects the Chinese twin of every built-in message.
  bool Chinese() const { return settings.interfaceTexts[kLanguageFlag] == "TRUE"; }

  // The package, opened for reading on first use, so that the entries do not open it one by
  // one; closed when it cannot be opened.
  fs::File& Package() {
    if (!package.IsOpen()) package.Open(packagePath, fs::File::Mode::Read);
    return package;
  }
};

}  // namespace lorvane::setup
