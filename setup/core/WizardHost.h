#pragma once
// What the wizard's pages reach of the application object: the settings, the package, the
// install folder, the question box and the side panel.
#include <string>

#include "setup/core/SetupSettings.h"
#include "setup/core/WindowPlacement.h"
#include "setup/install/InstallContext.h"

namespace lorvane::ui {
class Window;
}

namespace lorvane::setup {

class WizardHost : public Questioner {
 public:
  virtual SetupSettings& Settings() = 0;
  virtual const std::string& PackagePath() const = 0;
  // Empty until the destination page sets it; then it ends with a backslash.
  virtual const std::string& InstallFolder() const = 0;
  virtual void SetInstallFolder(std::string folder) = 0;
  // Makes the side panel at origin, owned by page (the welcome page, once per run).
  virtual void CreateSidePanel(ui::Window& page, PixelPoint origin) = 0;
  // Something could not be installed: the program will end with exit status 1.
  virtual void SetInstallFailed() = 0;

  bool Chinese() { return Settings().interfaceTexts[kLanguageFlag] == "TRUE"; }
  const std::string& InterfaceText(int index) {
    return Settings().interfaceTexts[static_cast<std::size_t>(index)];
  }
  // Slot of a page's texts; pageIndex 0 to 4.
  std::string PageText(int pageIndex, int slot) {
    const PageTexts& page = Settings().pages[static_cast<std::size_t>(pageIndex)];
    return page.slots[static_cast<std::size_t>(slot)].Str();
  }
};

}  // namespace lorvane::setup
