#pragma once
// Page 5, the finish page (template 133): the shortcut, readme and run boxes. Finish writes
// the install log and the shortcuts, then opens the readme and starts the program.
#include <array>
#include <optional>
#include <string>

#include "setup/core/SetupPage.h"
#include "setup/install/InstallFolders.h"
#include "setup/pages/FinishSteps.h"

namespace lorvane::setup {

class CStep5 : public SetupPage, private FinishView {
 public:
  static constexpr std::uint32_t kTemplate = 133;

  explicit CStep5(WizardHost& host);

  bool OnWizardFinish() override;
  bool OnQueryCancel() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnPaint(ui::Painter& painter) override;

 private:
  // The machine's folders with the install folder, as the first call found them: the first
  // paint, else Finish or Cancel.
  const InstallFolders& Folders();
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void ShowFileError(const fs::FileException& error) override;

  std::optional<InstallFolders> folders_;
  std::array<std::string, 8> texts_;
  int desktop_ = 0;
  int programGroup_ = 1;
  int startMenu_ = 0;
  int readme_ = 0;
  int run_ = 0;
};

}  // namespace lorvane::setup
