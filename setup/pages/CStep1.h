#pragma once
// Page 1, the welcome page (template 129): eight lines of the script. Its first activation
// gives the sheet the product's name; its first sizing makes the side panel.
#include <array>
#include <string>

#include "platform/ui/PropertyPage.h"
#include "setup/core/WizardHost.h"

namespace lorvane::setup {

class CStep1 : public ui::PropertyPage {
 public:
  static constexpr std::uint32_t kTemplate = 129;
  static constexpr int kFirstText = 1007;

  explicit CStep1(WizardHost& host);

  bool OnSetActive() override;
  bool OnQueryCancel() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnSize(int cx, int cy) override;

 private:
  WizardHost& host_;
  std::array<std::string, 8> texts_;
};

}  // namespace lorvane::setup
