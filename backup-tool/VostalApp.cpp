/*
 * Starts the tool in a fixed order: instance lock, folders, then the window, whose Load result
 * becomes the result of InitInstance.
 */
#include "backup-tool/VostalApp.h"

#include "backup-tool/Form1.h"
#include "platform/fs/Files.h"
#include "platform/fs/InstanceLock.h"
#include "platform/ui/MachineBrowse.h"

namespace lorvane::vostal {

VostalApp::VostalApp() = default;
// Defined here, where Form1 is a complete type, because unique_ptr needs that to delete the form.
VostalApp::~VostalApp() = default;

bool VostalApp::InitInstance() {
  // A second instance ends at once, before any window.
  if (!fs::HoldInstanceLock("Vostal")) return false;
  fs::HoldRunningProgram();
  const std::string ownFolder = ui::ParentPath(fs::ModuleFileName());
  std::string start = fs::CurrentFolder();
  if (start.empty()) start = ownFolder;
  form_ = std::make_unique<Form1>(ownFolder);
  SetMainWindow(form_.get());
  return form_->Load(start);
}

}  // namespace lorvane::vostal
