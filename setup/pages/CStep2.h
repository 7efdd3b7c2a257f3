#pragma once
// Page 2, the agreement page (template 130): the agreement in a read-only box and the accept
// and decline buttons; Next is enabled only while accept is chosen.
#include <string>

#include "platform/ui/PropertyPage.h"
#include "setup/core/WizardHost.h"
#include "setup/pages/AgreementGate.h"

namespace lorvane::setup {

class CStep2 : public ui::PropertyPage {
 public:
  static constexpr std::uint32_t kTemplate = 130;
  static constexpr int kFirstLabel = 1015;
  static constexpr int kSecondLabel = 1016;
  static constexpr int kAgreementBox = 1006;
  static constexpr int kTaller = 25;  // pixels the box grows downwards

  explicit CStep2(WizardHost& host);

  bool OnSetActive() override;
  bool OnQueryCancel() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnPaint(ui::Painter& painter) override;

 private:
  void Choose(int radioId);

  WizardHost& host_;
  std::string firstLabel_;
  std::string secondLabel_;
  std::string agreement_;
  std::string acceptText_;
  std::string declineText_;
  AgreementGate gate_;
};

}  // namespace lorvane::setup
