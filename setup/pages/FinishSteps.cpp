#include "setup/pages/FinishSteps.h"

#include <string>

#include "platform/shell/Execute.h"
#include "platform/shell/ShowCommand.h"
#include "setup/install/InstallPaths.h"
#include "setup/install/ProgramTitle.h"
#include "setup/pages/InstallLog.h"
#include "setup/pages/ShortcutPass.h"

namespace lorvane::setup {
namespace {

bool Chinese(const SetupSettings& settings) {
  return settings.interfaceTexts[kLanguageFlag] == "TRUE";
}

// ShellExecute with the default verb, no parameters and no working folder; whether anything
// was started is not looked at.
void Open(std::string_view kindPath, const InstallFolders& folders) {
  shell::Execute(ResolveFolderPath(kindPath, folders), {}, {}, shell::kSwShow);
}

// Steps that write the log; false when it could not be created.
bool WriteLogAndShortcuts(const SetupSettings& settings, const InstallFolders& folders,
                          const FinishChoices& choices, FinishView& view) {
  InstallLog log;
  if (!log.Open(folders.install)) {
    view.ShowMessage(ProgramTitle(), InstallLog::OpenFailureMessage(Chinese(settings)));
    return false;
  }
  log.WriteFixedSections(settings, folders);
  ShortcutPass pass(folders, settings.productName.Str());
  const ShortcutChoices places{choices.desktop, choices.startMenu, choices.programGroup};
  pass.Run(settings.fileList.Entries(), places,
           [&log](const std::string& link) { log.AddShortcut(link); });
  log.Close();
  return true;
}

}  // namespace

void RunFinishSteps(const SetupSettings& settings, const InstallFolders& folders,
                    const FinishChoices& choices, FinishView& view) {
  try {
    if (!WriteLogAndShortcuts(settings, folders, choices, view)) return;
  } catch (const fs::FileException& error) {
    view.ShowFileError(error);
    return;
  }
  if (choices.readme && !settings.readmeFile.Empty()) Open(settings.readmeFile.View(), folders);
  if (choices.run && !settings.runFile.Empty()) Open(settings.runFile.View(), folders);
}

}  // namespace lorvane::setup
