#pragma once
// The "preparing" box inside the splash (template 145): caption, text, icon and a progress
// bar, all in the script's preparing font. Its Cancel ends the splash.
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/Icon.h"
#include "setup/core/SetupSettings.h"

namespace lorvane::setup {

class CSplashDlg;

class CPreparingDlg : public ui::Dialog {
 public:
  static constexpr std::uint32_t kTemplate = 145;
  static constexpr int kProgress = 1002;
  static constexpr int kText = 1030;
  static constexpr int kIcon = 1031;

  CPreparingDlg(const SetupSettings& settings, std::string packagePath);

  // Set by the splash just before it makes the box; non-null means the box exists.
  CSplashDlg* owner = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  const SetupSettings& settings_;
  std::string packagePath_;
  ui::Font font_;
  ui::Icon icon_;
};

}  // namespace lorvane::setup
