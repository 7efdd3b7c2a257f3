/*
 * Proposes an install folder, takes a typed or browsed one in its place, and stores it with the
 * host once its parent has passed the checks. The member folder_ carries the path between the edit
 * box, the browser and the Next handler. UpdateData(true) reads the box into it, and
 * UpdateData(false) shows it again.
 */
#include "setup/pages/CStep3.h"

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "setup/core/PageFrame.h"
#include "setup/pages/CFolderBrowser.h"
#include "setup/pages/DestinationFolder.h"
#include "setup/pages/PageShared.h"

namespace lorvane::setup {
namespace {

constexpr int kPage = 3;
constexpr int kBrowseSlot = 4;

}  // namespace

CStep3::CStep3(WizardHost& host)
    : SetupPage(kTemplate, kPage, host), folder_(DefaultInstallFolder(host.Settings())) {
  HandleCommand(kBrowseButton, [this] { OnBrowse(); });
}

bool CStep3::OnInitDialog() {
  for (std::size_t k = 0; k < labels_.size(); ++k) labels_[k] = PageText(static_cast<int>(k));
  browseText_ = PageText(kBrowseSlot);
  const bool result = SetupPage::OnInitDialog();
  SetDlgItemText(kBrowseButton, browseText_);
  return result;
}

void CStep3::DoDataExchange(ui::DataExchange& dx) {
  for (std::size_t k = 0; k < labels_.size(); ++k) {
    ExchangeLabel(dx, kFirstLabel + static_cast<int>(k), labels_[k]);
  }
  dx.Text(kFolderEdit, folder_, kFolderLimit);
}

// Every repaint puts the folder's caret at its end.
void CStep3::OnPaint(ui::Painter&) { GetDlgItem(kFolderEdit).SetSel(-1, -1); }

void CStep3::OnBrowse() {
  // A failed read ends this before the browser opens. If the user cancels the browser, folder_
  // keeps the text just read.
  if (!UpdateData(true)) return;
  CFolderBrowser browser;
  browser.caption = Host().Settings().productName.Str();
  browser.hint = Host().InterfaceText(kBrowsePrompt);
  if (!browser.Browse(this, Host().Chinese())) return;
  // With the leaf "App\", browsing to "D:\Tools" shows "D:\Tools\App\".
  folder_ = WithLeaf(browser.result, LeafFolder(Host().Settings()));
  UpdateData(false);
}

bool CStep3::CheckParentFolder(const std::string& parent, const std::string& caption) {
  const std::optional<FolderRefusal> refusal = RefuseParentFolder(parent);
  if (!refusal) return true;
  ui::MessageBox(this, RefusalMessage(*refusal, Host().Chinese()), caption, ui::MB_OK);
  return false;
}

// Returning -1 keeps the wizard on this page, and 0 lets it go on.
int CStep3::OnWizardNext() {
  if (!UpdateData(true)) return -1;
  // ParentOfFolder drops the last character unseen, so the backslash has to be there first.
  folder_ = WithBackslash(folder_);
  if (!CheckParentFolder(ParentOfFolder(folder_), Host().Settings().productName.Str())) {
    return -1;
  }
  // Only the last level: its parent exists. A folder that is there already is fine.
  fs::CreateFolder(std::string_view(folder_).substr(0, folder_.size() - 1));
  Host().SetInstallFolder(folder_);
  return 0;
}

}  // namespace lorvane::setup
