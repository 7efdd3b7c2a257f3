/*
 * Shows the splash picture for a set time, driven by one timer. Each tick asks clock_ what is due:
 * showing the preparing box, moving its bar or ending the dialog with IDOK.
 */
#include "setup/core/CSplashDlg.h"

#include "common/PictureHolder.h"
#include "platform/ui/Screen.h"
#include "setup/core/WindowPlacement.h"

namespace lorvane::setup {

CSplashDlg::CSplashDlg(const SetupSettings& settings, std::string packagePath,
                       const CPictureHolder& picture)
    : ui::Dialog(kTemplate),
      settings_(settings),
      picture_(picture),
      box_(settings, std::move(packagePath)) {}

bool CSplashDlg::OnInitDialog() {
  const bool result = ui::Dialog::OnInitDialog();
  const PixelRect place = SplashRect({ui::ScreenWidth(), ui::ScreenHeight()});
  MoveWindow(place.origin.x, place.origin.y, place.size.width, place.size.height);
  if (!settings_.preparingCaption.Empty()) {
    // The pointer doubles as the sign that the box exists, which OnTimer reads. It is therefore
    // taken back when Create fails, and the splash then runs without a box.
    box_.owner = this;
    if (!box_.Create(CPreparingDlg::kTemplate, this)) box_.owner = nullptr;
  }
  duration_ = settings_.splashDuration;
  SetTimer(kTimer, kTimerInterval);
  return result;
}

void CSplashDlg::OnTimer(unsigned) {
  const bool boxExists = box_.owner != nullptr;
  const SplashClock::Tick tick = clock_.Advance(boxExists, duration_);
  if (tick.showBox) box_.ShowWindow(true);
  // The progress value is optional; a tick without one leaves the bar where it is.
  if (tick.progress) box_.GetDlgItem(CPreparingDlg::kProgress).SetPos(*tick.progress);
  if (tick.finished) {
    // Stopped before the dialog ends, so no further tick advances the clock.
    KillTimer(kTimer);
    EndDialog(ui::IDOK);
  }
}

void CSplashDlg::OnPaint(ui::Painter& painter) {
  const ui::Rect area = ScreenToClient(GetWindowRect());
  picture_.Draw(painter, area.left, area.top, area.Width(), area.Height());
}

}  // namespace lorvane::setup
