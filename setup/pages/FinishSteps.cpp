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

// Steps that write the log, the shortcut pass among them when choices are given; false when
// the log could not be created or written (the view has said so).
bool WriteLog(const SetupSettings& settings, const InstallFolders& folders,
              const FinishChoices* choices, FinishView& view) {
  try {
    InstallLog log;
    if (!log.Open(folders.install)) {
      view.ShowMessage(ProgramTitle(), InstallLog::OpenFailureMessage(Chinese(settings)));
      return false;
    }
    log.WriteFixedSections(settings, folders);
    if (choices) {
      ShortcutPass pass(folders, settings.productName.Str());
      const ShortcutChoices places{choices->desktop, choices->startMenu, choices->programGroup};
      pass.Run(settings.fileList.Entries(), places,
               [&log](const std::string& link) { log.AddShortcut(link); });
    }
    log.Close();
    return true;
  } catch (const fs::FileException& error) {
    view.ShowFileError(error);
    return false;
  }
}

}  // namespace

void RunFinishSteps(const SetupSettings& settings, const InstallFolders& folders,
                    const FinishChoices& choices, FinishView& view) {
  if (!WriteLog(settings, folders, &choices, view)) return;
  if (choices.readme && !settings.readmeFile.Empty()) Open(settings.readmeFile.View(), folders);
  if (choices.run && !settings.runFile.Empty()) Open(settings.runFile.View(), folders);
}

void WriteLogWithoutShortcuts(const SetupSettings& settings, const InstallFolders& folders,
                              FinishView& view) {
  WriteLog(settings, folders, nullptr, view);
}

}  // namespace lorvane::setup
