#pragma once
// What the finish page does when Finish is pressed, without the page: write the install log,
// make the shortcuts (logging each one), then open the readme and start the program.
#include <string_view>

#include "platform/fs/FileException.h"
#include "setup/core/SetupSettings.h"
#include "setup/install/InstallFolders.h"

namespace lorvane::setup {

// The finish page's check boxes, with their initial states.
struct FinishChoices {
  bool desktop = false;
  bool startMenu = false;
  bool programGroup = true;
  bool readme = false;
  bool run = false;
};

// The finish page as the steps see it.
class FinishView {
 public:
  virtual ~FinishView() = default;
  // A message box owned by the page with an OK button.
  virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;
  // A write error on the log ended the steps; the page shows the framework's standard
  // file-error message for it.
  virtual void ShowFileError(const fs::FileException& error) = 0;
};

// Opens <folders.install>setup.log (when it cannot be created: the log's failure message, and
// nothing more is done), writes its fixed sections, makes the shortcuts that choices and the
// entries ask for (the uninstall shortcut with the first program-group one) and lists each in
// the log, closes it, then opens readmeFile and starts runFile when they are wanted and set.
// A write error on the log stops the steps where it happens and goes to view.ShowFileError.
void RunFinishSteps(const SetupSettings& settings, const InstallFolders& folders,
                    const FinishChoices& choices, FinishView& view);

// The wizard cancelled on the finish page: what the copying page installed stays, so the log
// is written as Finish writes it but with an empty shortcut section (no shortcut is made and
// nothing is opened), and the install can be removed. Failures are shown as Finish shows them.
void WriteLogWithoutShortcuts(const SetupSettings& settings, const InstallFolders& folders,
                              FinishView& view);

}  // namespace lorvane::setup
