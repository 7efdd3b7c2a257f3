#include "setup/install/CStep4.h"

#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>

#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "setup/install/InstallWorker.h"

namespace lorvane::setup {
namespace {

constexpr int kPage = 4;
constexpr int kFinishPageIndex = 4;
constexpr int kProgressEnd = 1000;
constexpr int kStopFrame = 1000;

}  // namespace

CStep4::CStep4(WizardHost& host) : SetupPage(kTemplate, kPage, host) {}

CStep4::~CStep4() { GetDlgItem(kAnimation).Close(); }

bool CStep4::OnInitDialog() {
  const bool result = SetupPage::OnInitDialog();
  header_ = PageText(0);
  SetDlgItemText(kHeader, header_);
  return result;
}

void CStep4::DoDataExchange(ui::DataExchange& dx) { dx.Text(kHeader, header_); }

bool CStep4::OnSetActive() {
  const bool active = SetupPage::OnSetActive();
  ui::Control animation = GetDlgItem(kAnimation);
  if (animation.Open(kCopyAnimation)) animation.Play(0, -1, -1);
  return active;
}

bool CStep4::OnQueryCancel() {
  if (!GetSheet()->GetDlgItem(ui::IDCANCEL).IsEnabled()) return false;
  return SetupPage::OnQueryCancel();
}

// The first paint starts the install, right after the page is on the screen: painting
// itself must not wait for the worker.
void CStep4::OnPaint(ui::Painter&) {
  if (!installPending_) return;
  installPending_ = false;
  Post([this] { Install(); });
}

void CStep4::Install() {
  GetDlgItem(kProgress).SetRange(0, kProgressEnd);
  InstallContext context{Host().Settings(), Host().PackagePath(),
                         MachineInstallFolders(Host().InstallFolder()), Host()};
  if (!RunInstall(context, *this).empty()) Host().SetInstallFailed();
}

void CStep4::SetCopyingLine(std::string_view text) { SetDlgItemText(kCopyingLine, text); }

void CStep4::SetRemainingTimeLine(std::string_view text) { SetDlgItemText(kRemainingLine, text); }

// The worker reports after every entry; a bar that already stands there is not painted again.
void CStep4::SetProgress(int position) {
  ui::Control bar = GetDlgItem(kProgress);
  if (bar.GetPos() != position) bar.SetPos(position);
}

void CStep4::StopAnimation() {
  ui::Control animation = GetDlgItem(kAnimation);
  if (!animation.Play(kStopFrame, kStopFrame, 0)) animation.Stop();
}

void CStep4::ShowMessage(std::string_view caption, std::string_view text) {
  ui::MessageBox(this, text, caption, ui::MB_OK);
}

// A plain pause of the user-interface thread; what was set so far is painted first.
void CStep4::Wait(std::uint32_t milliseconds) {
  ShowNow();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::uint32_t CStep4::TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The worker runs on the user-interface thread: the screen catches up between entries once a
// display frame is due, without taking the user's input.
void CStep4::Repaint() {
  if (frames_.FrameDue()) ShowNow();
}

void CStep4::ShowNow() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void CStep4::ShowFinishPage() { GetSheet()->SetActivePage(kFinishPageIndex); }

}  // namespace lorvane::setup
