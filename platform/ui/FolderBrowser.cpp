/*
 * Runs the folder dialog and passes the callback's requests on to it while it is up.
 */
#include "platform/ui/FolderBrowser.h"

#include "platform/ui/FolderBrowserDialog.h"

namespace lorvane::ui {

std::optional<std::string> FolderBrowser::Browse(const Window* owner) {
  FolderBrowserDialog dialog(*this);
  // The setters below work through this pointer, so they have an effect only during Browse. It is
  // cleared afterwards because the dialog is a local that ends with this call.
  dialog_ = &dialog;
  auto result = dialog.Run(owner);
  dialog_ = nullptr;
  return result;
}

void FolderBrowser::SetCaption(const std::string& gbk) {
  if (dialog_) dialog_->SetWindowText(gbk);
}

void FolderBrowser::SetOkText(const std::string& gbk) {
  if (dialog_) dialog_->SetDlgItemText(IDOK, gbk);
}

void FolderBrowser::SetCancelText(const std::string& gbk) {
  if (dialog_) dialog_->SetDlgItemText(IDCANCEL, gbk);
}

void FolderBrowser::EnableOk(bool enable) {
  if (dialog_) dialog_->GetDlgItem(IDOK).Enable(enable);
}

void FolderBrowser::SetStatusText(const std::string& gbk) {
  if (dialog_) dialog_->SetStatusText(gbk);
}

void FolderBrowser::SetSelection(const std::string& path) {
  if (dialog_) dialog_->Select(path);
}

}  // namespace lorvane::ui
