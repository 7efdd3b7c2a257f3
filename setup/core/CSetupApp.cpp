/*
 * Runs the whole of setup from InitInstance: the package is loaded together with its pictures,
 * then come the splash, the background and the wizard. A failed load or a cancelled splash ends
 * the run before the wizard. The wizard reaches the settings, the side panel and the question box
 * through the WizardHost interface, and a failure it reports there is turned into the exit status
 * at the end.
 */
#include "setup/core/CSetupApp.h"

#include "common/FileRange.h"
#include "platform/text/Gbk.h"
#include "platform/ui/MessageBox.h"
#include "setup/core/CSplashDlg.h"
#include "setup/core/CWizardSheet.h"
#include "setup/core/LoadPackage.h"
#include "setup/core/PackageIcon.h"

namespace lorvane::setup {
namespace {

// The program's own side picture when the package brings none.
constexpr std::uint32_t kSidePictureId = 130;

// When the range cannot be read the holder stays as it was, and loading carries on with the next
// picture.
void LoadPackagePicture(CPictureHolder& holder, std::string_view packagePath, std::int32_t offset,
                        std::int32_t length) {
  const auto bytes = ReadFileRange(packagePath, offset, length);
  if (bytes) holder.LoadFromMemory(*bytes);
}

}  // namespace

// The windows keep references to settings_ and the pictures. Those are declared before them in the
// class, so they are built earlier and destroyed later than the windows that use them.
CSetupApp::CSetupApp(std::string packagePath)
    : packagePath_(std::move(packagePath)),
      backgroundWnd_(settings_, backgroundPicture_),
      sidePanel_(sidePicture_) {}

bool CSetupApp::InitInstance() {
  const PictureLoader loader = [this](std::string_view path, const SetupSettings& settings) {
    LoadPictures(path, settings);
  };
  if (!LoadPackage(packagePath_, settings_, loader)) {
    ui::MessageBox(nullptr, text::Sys("初始化数据失败!\r\nInit data failure!"), "", ui::MB_OK);
    return false;
  }
  if (settings_.splashPictureLength > 0 && !ShowSplash()) return false;
  if (settings_.showBackground) ShowBackground();
  RunWizard();
  if (settings_.showBackground) backgroundWnd_.DestroyWindow();
  // False after a complete run as well: the wizard has already run modally, so nothing is left for
  // a message loop.
  return false;
}

int CSetupApp::ExitInstance() {
  const int status = ui::Application::ExitInstance();
  // A status other than 0 wins over the failure flag: 0 with a failed install gives 1, while 3
  // stays 3.
  return installFailed_ && status == 0 ? 1 : status;
}

void CSetupApp::LoadPictures(std::string_view path, const SetupSettings& settings) {
  if (settings.sidePictureLength < 1) {
    sidePicture_.LoadFromResource(kSidePictureId, "PIC");
  } else {
    LoadPackagePicture(sidePicture_, path, settings.sidePictureOffset, settings.sidePictureLength);
  }
  // The background picture is read only when the background will be shown; otherwise its holder is
  // left untouched.
  if (settings.showBackground && settings.backgroundPictureLength > 0) {
    LoadPackagePicture(backgroundPicture_, path, settings.backgroundPictureOffset,
                       settings.backgroundPictureLength);
  }
  if (settings.splashPictureLength > 0) {
    LoadPackagePicture(splashPicture_, path, settings.splashPictureOffset,
                       settings.splashPictureLength);
  }
}

bool CSetupApp::ShowSplash() {
  CSplashDlg splash(settings_, packagePath_, splashPicture_);
  return splash.DoModal() != ui::IDCANCEL;
}

void CSetupApp::ShowBackground() {
  backgroundWnd_.fillColour = static_cast<ui::ColorRef>(settings_.backgroundColor);
  backgroundWnd_.title = settings_.backgroundCaption.Str();
  // Owned by the main window, which does not exist yet.
  if (backgroundWnd_.Create(CBackgroundWnd::kTemplate, MainWindow())) {
    backgroundWnd_.ShowWindow(true);
  }
}

void CSetupApp::RunWizard() {
  CWizardSheet sheet(text::Sys("setup"), *this, sidePanel_);
  sheet.SetWizardMode();
  // Set before the modal run because the side panel looks up the main window to activate it on
  // input. It is reset afterwards because the sheet is a local object and the pointer would
  // outlive it.
  SetMainWindow(&sheet);
  sheet.DoModal();
  SetMainWindow(nullptr);
}

void CSetupApp::CreateSidePanel(ui::Window& page, PixelPoint origin) {
  sidePanel_.CreateBeside(page, origin);
}

bool CSetupApp::AskQuestion(std::string_view message, std::string_view okCaption,
                            std::string_view cancelCaption) {
  // Until the box has an icon it tries to load one, and takes the product's name as caption.
  if (askBox_.icon.IsNull()) {
    askBox_.icon = PackageIcon(settings_, packagePath_);
    askBox_.caption = settings_.productName.Str();
  }
  // The same box serves every question, so its texts are replaced each time, while an icon once
  // loaded and the caption set with it are kept.
  askBox_.message = std::string(message);
  askBox_.okCaption = std::string(okCaption);
  askBox_.cancelCaption = std::string(cancelCaption);
  return askBox_.DoModal() != ui::IDOK;
}

}  // namespace lorvane::setup
