/*
 * Runs the whole program inside InitInstance, which returns false on every path, also after the
 * dialog has closed. The settings block is read before the run is chosen, so a program file
 * without a readable block shows the failure message and starts no copy. In the removal run no
 * dialog opens without a log path.
 */
#include "vevove/UninstallApp.h"

#include "platform/fs/Files.h"
#include "platform/ui/FileOpenDialog.h"
#include "platform/ui/MessageBox.h"
#include "vevove/LogPathChoice.h"
#include "vevove/RemovalCommandLine.h"
#include "vevove/RunChoice.h"
#include "vevove/UninstallBlock.h"
#include "vevove/UninstallDialog.h"

namespace lorvane::vevove {
namespace {

class OpenFilePicker : public LogFilePicker {
 public:
  std::optional<std::string> PickLog(std::string_view folder, std::string_view fileName,
                                     std::string_view defaultExtension) override {
    ui::FileOpenDialog dialog;
    dialog.initialFolder = folder;
    dialog.fileName = fileName;
    dialog.defaultExt = defaultExtension;
    // The picker may return a path where no file exists.
    dialog.fileMustExist = false;
    return dialog.Show(nullptr);
  }
};

}  // namespace

UninstallApp::UninstallApp(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

bool UninstallApp::InitInstance() {
  fs::HoldRunningProgram();
  const std::string programPath = fs::ModuleFileName();
  auto settings = ReadUninstallBlock(programPath);
  if (!settings) {
    ui::MessageBox(nullptr, BlockFailureMessage(), "", ui::MB_OK);
    return false;
  }
  if (!IsRemovalRun(programPath)) {
    RunFirstRun(programPath);
    return false;
  }
  OpenFilePicker picker;
  const auto logPath =
      ChooseLogPath(LogPathFromCommandLine(CommandLineFromArguments(arguments_)), picker);
  if (!logPath) return false;
  UninstallDialog dialog(std::move(*settings), *logPath, programPath);
  // The dialog lives in this stack frame, so the pointer is cleared again before the function
  // returns.
  SetMainWindow(&dialog);
  dialog.DoModal();
  SetMainWindow(nullptr);
  return false;
}

}  // namespace lorvane::vevove
