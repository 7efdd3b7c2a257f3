#include "setup/pages/CFolderBrowser.h"

#include "platform/ui/FolderBrowser.h"

namespace lorvane::setup {

int CFolderBrowser::Browse(const ui::Window* owner, bool keepSystemLabels) {
  ui::FolderBrowser browser;
  browser.hint = hint;
  // Every event of this browse sets the labels again; the choice lives as long as the browse.
  browser.callback = [this, keepSystemLabels](ui::FolderBrowser& dialog,
                                              ui::FolderBrowser::Event event, const std::string&) {
    if (!keepSystemLabels) {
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
