#pragma once
// The application object of setup: reads the package, shows the splash and the background
// when the script asks for them, and runs the wizard. It owns the settings, the pictures, the
// question box and the windows around the wizard for the whole run.
#include <string>

#include "common/PictureHolder.h"
#include "platform/ui/Application.h"
#include "setup/core/CAskDlg.h"
#include "setup/core/CBackgroundWnd.h"
#include "setup/core/CSidePanel.h"
#include "setup/core/SetupSettings.h"
#include "setup/core/WizardHost.h"

namespace lorvane::setup {

class CSetupApp : public ui::Application, public WizardHost {
 public:
  // packagePath is the running program's own path: the package is the program itself.
  explicit CSetupApp(std::string packagePath);

  // WizardHost.
  SetupSettings& Settings() override { return settings_; }
  const std::string& PackagePath() const override { return packagePath_; }
  const std::string& InstallFolder() const override { return installFolder_; }
  void SetInstallFolder(std::string folder) override { installFolder_ = std::move(folder); }
  void CreateSidePanel(ui::Window& page, PixelPoint origin) override;
  void SetInstallFailed() override { installFailed_ = true; }
  // Shows the question box; true unless its OK button was pressed.
  bool AskQuestion(std::string_view message, std::string_view okCaption,
                   std::string_view cancelCaption) override;

 protected:
  bool InitInstance() override;
  // 1 when something could not be installed, so that scripted installs can tell.
  int ExitInstance() override;

 private:
  void LoadPictures(std::string_view packagePath, const SetupSettings& settings);
  // False when the splash was closed before its time was over.
  bool ShowSplash();
  void ShowBackground();
  void RunWizard();

  SetupSettings settings_;
  std::string packagePath_;
  std::string installFolder_;
  bool installFailed_ = false;
  CPictureHolder sidePicture_;
  CPictureHolder backgroundPicture_;
  CPictureHolder splashPicture_;
  CAskDlg askBox_;
  CBackgroundWnd backgroundWnd_;
  CSidePanel sidePanel_;
};

}  // namespace lorvane::setup
