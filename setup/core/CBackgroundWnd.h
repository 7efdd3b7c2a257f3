#pragma once
// The full-screen background behind the wizard: the fill colour, the background picture and
// the title text with its shadow. It takes no input.
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/WinDefs.h"
#include "setup/core/SetupSettings.h"

namespace lorvane {
class CPictureHolder;
}

namespace lorvane::setup {

class CBackgroundWnd : public ui::Dialog {
 public:
  static constexpr std::uint32_t kTemplate = 139;

  CBackgroundWnd(const SetupSettings& settings, const CPictureHolder& picture);

  ui::ColorRef fillColour = 0x808000;  // RGB(0, 128, 128) until the settings give one
  std::string title;

 protected:
  bool OnInitDialog() override;
  void OnPaint(ui::Painter& painter) override;
  bool PreTranslateInput() override { return true; }

 private:
  const SetupSettings& settings_;
  const CPictureHolder& picture_;
};

}  // namespace lorvane::setup
