#include "setup/pages/CFolderBrowser.h"

#include "platform/ui/FolderBrowser.h"

namespace lorvane::setup {
namespace {

// Set at the start of every browse: whether the buttons keep the system's labels.
bool gKeepSystemLabels = true;

}  // namespace

int CFolderBrowser::Browse(const ui::Window* owner, bool keepSystemLabels) {
  gKeepSystemLabels = keepSystemLabels;
  ui::FolderBrowser browser;
  browser.hint = hint;
  browser.callback = [this](ui::FolderBrowser& dialog, ui::FolderBrowser::Event event,
                            const std::string&) {
    if (!gKeepSystemLabels) {
      dialog.SetOkText("OK");
      dialog.SetCancelText("Cancel");
    }
    if (event == ui::FolderBrowser::Event::Initialized && !caption.empty()) {
      dialog.SetCaption(caption);
    }
    if (event == ui::FolderBrowser::Event::SelectionChanged) dialog.EnableOk(true);
  };
  const std::optional<std::string> chosen = browser.Browse(owner);
  if (!chosen || chosen->empty()) return 0;
  result = *chosen;
  return 1;
}

}  // namespace lorvane::setup
