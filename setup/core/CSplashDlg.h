#pragma once
// The splash (template 144): the splash picture for splashDuration milliseconds, counted in
// ticks of timer 1224, with the preparing box when the script gives it a caption. Ends with
// IDOK when the time is over and IDCANCEL when it is closed otherwise.
#include <string>

#include "platform/ui/Dialog.h"
#include "setup/core/CPreparingDlg.h"
#include "setup/core/SetupSettings.h"
#include "setup/core/SplashClock.h"

namespace lorvane {
class CPictureHolder;
}

namespace lorvane::setup {

class CSplashDlg : public ui::Dialog {
 public:
  static constexpr std::uint32_t kTemplate = 144;
  static constexpr unsigned kTimer = 1224;
  static constexpr unsigned kTimerInterval = 10;

  CSplashDlg(const SetupSettings& settings, std::string packagePath, const CPictureHolder& picture);

  // Ends the splash with IDCANCEL, as its close box does.
  void Close() { EndDialog(ui::IDCANCEL); }

 protected:
  bool OnInitDialog() override;
  void OnTimer(unsigned id) override;
  void OnPaint(ui::Painter& painter) override;

 private:
  const SetupSettings& settings_;
  const CPictureHolder& picture_;
  CPreparingDlg box_;
  std::int32_t duration_ = 0;
  // The splash is shown once per run: its time starts at 0 and is never reset.
  SplashClock clock_;
};

}  // namespace lorvane::setup
