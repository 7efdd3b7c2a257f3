#include "setup/pages/CStep5.h"

#include "platform/ui/Application.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "setup/core/PageFrame.h"
#include "setup/core/PageFrameView.h"
#include "setup/pages/FinishBoxes.h"
#include "setup/pages/PageShared.h"

namespace lorvane::setup {
namespace {

constexpr int kPage = 5;
constexpr std::array<int, 3> kLabels{1022, 1023, 1024};
// Slots 3 to 7 name the boxes in this order.
constexpr std::array<int, 5> kBoxesBySlot{kDesktopBox, kStartMenuBox, kProgramGroupBox,
                                          kReadmeBox, kRunBox};

// Process-wide: the folders are captured by the first paint only.
bool gFoldersPending = true;

}  // namespace

CStep5::CStep5(WizardHost& host) : ui::PropertyPage(kTemplate), host_(host) {}

bool CStep5::OnInitDialog() {
  for (std::size_t k = 0; k < texts_.size(); ++k) {
    texts_[k] = host_.PageText(kPage - 1, static_cast<int>(k));
  }
  const bool result = ui::PropertyPage::OnInitDialog();
  for (std::size_t k = 0; k < kBoxesBySlot.size(); ++k) {
    SetDlgItemText(kBoxesBySlot[k], texts_[k + 3]);
  }
  const FinishBoxes boxes = FinishBoxesFor(host_.Settings());
  // A disabled box keeps its state: the program-group box stays checked.
  GetDlgItem(kDesktopBox).Enable(boxes.desktopEnabled);
  GetDlgItem(kStartMenuBox).Enable(boxes.startMenuEnabled);
  GetDlgItem(kProgramGroupBox).Enable(boxes.programGroupEnabled);
  if (!boxes.readmeShown) GetDlgItem(kReadmeBox).Show(false);
  if (!boxes.runShown) GetDlgItem(kRunBox).Show(false);
  return result;
}

void CStep5::DoDataExchange(ui::DataExchange& dx) {
  for (std::size_t k = 0; k < kLabels.size(); ++k) ExchangeLabel(dx, kLabels[k], texts_[k]);
  dx.Check(kDesktopBox, desktop_);
  dx.Check(kProgramGroupBox, programGroup_);
  dx.Check(kStartMenuBox, startMenu_);
  dx.Check(kReadmeBox, readme_);
  dx.Check(kRunBox, run_);
}

bool CStep5::OnSetActive() {
  ApplyPageFrame(*GetSheet(), host_.Settings(), kPage, EnabledButtons(kPage, false));
  return ui::PropertyPage::OnSetActive();
}

void CStep5::CaptureFolders() {
  if (!gFoldersPending) return;
  gFoldersPending = false;
  folders_ = MachineInstallFolders(host_.InstallFolder());
}

void CStep5::OnPaint(ui::Painter&) { CaptureFolders(); }

bool CStep5::OnWizardFinish() {
  CaptureFolders();
  // A label that is too long stops the read before the boxes: they keep their first states.
  UpdateData(true);
  const FinishChoices choices{.desktop = desktop_ != 0,
                              .startMenu = startMenu_ != 0,
                              .programGroup = programGroup_ != 0,
                              .readme = readme_ != 0,
                              .run = run_ != 0};
  RunFinishSteps(host_.Settings(), folders_, choices, *this);
  return true;
}

bool CStep5::OnQueryCancel() {
  if (!AskCancelQuestion(host_, kPage)) return false;
  CaptureFolders();
  WriteLogWithoutShortcuts(host_.Settings(), folders_, *this);
  return true;
}

void CStep5::ShowMessage(std::string_view caption, std::string_view text) {
  ui::MessageBox(this, text, caption, ui::MB_OK);
}

// The framework's file-error box: the standard message under the program's name.
void CStep5::ShowFileError(const fs::FileException& error) {
  const ui::Application* app = ui::Application::Current();
  ui::MessageBox(this, error.Message(), app ? app->AppName() : std::string(),
                 ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

}  // namespace lorvane::setup
