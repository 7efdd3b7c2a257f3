#pragma once
// Page 1, the welcome page (template 129): eight lines of the script. Its first activation
// gives the sheet the product's name; its first sizing makes the side panel.
#include <array>
#include <string>

#include "setup/core/SetupPage.h"

namespace lorvane::setup {

class CStep1 : public SetupPage {
 public:
  static constexpr std::uint32_t kTemplate = 129;
  static constexpr int kFirstText = 1007;

  explicit CStep1(WizardHost& host);

  bool OnSetActive() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnSize(int cx, int cy) override;

 private:
  std::array<std::string, 8> texts_;
  // The sheet lives for the whole run, and this page with it: each happens once per run.
  bool captionPending_ = true;
  bool sidePanelPending_ = true;
};

}  // namespace lorvane::setup
