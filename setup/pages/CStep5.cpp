/*
 * Shows the finish page's check boxes, then hands the choices to the finish steps, which write the
 * log, make the shortcuts and open the files. The page passes itself to those steps as their view,
 * so their messages appear over it. Finish and an accepted cancel both write a log, from the same
 * cached folders.
 */
#include "setup/pages/CStep5.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/FileErrorBox.h"
#include "platform/ui/MessageBox.h"
#include "setup/pages/FinishBoxes.h"
#include "setup/pages/PageShared.h"

namespace lorvane::setup {
namespace {

constexpr int kPage = 5;
constexpr std::array<int, 3> kLabels{1022, 1023, 1024};
// Slots 3 to 7 name the boxes in this order.
constexpr std::array<int, 5> kBoxesBySlot{kDesktopBox, kStartMenuBox, kProgramGroupBox, kReadmeBox,
                                          kRunBox};

}  // namespace

CStep5::CStep5(WizardHost& host) : SetupPage(kTemplate, kPage, host) {}

bool CStep5::OnInitDialog() {
  for (std::size_t k = 0; k < texts_.size(); ++k) texts_[k] = PageText(static_cast<int>(k));
  const bool result = SetupPage::OnInitDialog();
  for (std::size_t k = 0; k < kBoxesBySlot.size(); ++k) {
    // Texts 0 to 2 belong to the labels, so box k takes text k + 3: the desktop box (k = 0) gets
    // slot 3, the run box (k = 4) slot 7.
    SetDlgItemText(kBoxesBySlot[k], texts_[k + 3]);
  }
  const FinishBoxes boxes = FinishBoxesFor(Host().Settings());
  // A disabled box keeps its state: the program-group box stays checked.
  GetDlgItem(kDesktopBox).Enable(boxes.desktopEnabled);
  GetDlgItem(kStartMenuBox).Enable(boxes.startMenuEnabled);
  GetDlgItem(kProgramGroupBox).Enable(boxes.programGroupEnabled);
  // A hidden box cannot be ticked and its state starts at 0, so the matching step is not asked
  // for.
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

const InstallFolders& CStep5::Folders() {
  // Looked up once and kept, so painting again costs no new lookup.
  if (!folders_) folders_ = MachineInstallFolders(Host().InstallFolder());
  return *folders_;
}

void CStep5::OnPaint(ui::Painter&) { Folders(); }

bool CStep5::OnWizardFinish() {
  const InstallFolders& folders = Folders();
  // A label that is too long stops the read before the boxes: they keep their first states.
  UpdateData(true);
  const FinishChoices choices{.desktop = desktop_ != 0,
                              .startMenu = startMenu_ != 0,
                              .programGroup = programGroup_ != 0,
                              .readme = readme_ != 0,
                              .run = run_ != 0};
  RunFinishSteps(Host().Settings(), folders, choices, *this);
  // True even when the log failed: the steps have shown the error through this page and return
  // nothing.
  return true;
}

bool CStep5::OnQueryCancel() {
  // When the base class refuses the cancel, the wizard goes on and no log is written yet.
  if (!SetupPage::OnQueryCancel()) return false;
  WriteLogWithoutShortcuts(Host().Settings(), Folders(), *this);
  return true;
}

void CStep5::ShowMessage(std::string_view caption, std::string_view text) {
  ui::MessageBox(this, text, caption, ui::MB_OK);
}

void CStep5::ShowFileError(const fs::FileException& error) { ui::ShowFileErrorBox(this, error); }

}  // namespace lorvane::setup
