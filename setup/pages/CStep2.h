#pragma once
// Page 2, the agreement page (template 130): the agreement in a read-only box and the accept
// and decline buttons; Next is enabled only while accept is chosen.
#include <string>

#include "setup/core/SetupPage.h"
#include "setup/pages/AgreementGate.h"

namespace lorvane::setup {

class CStep2 : public SetupPage {
 public:
  static constexpr std::uint32_t kTemplate = 130;
  static constexpr int kFirstLabel = 1015;
  static constexpr int kSecondLabel = 1016;
  static constexpr int kAgreementBox = 1006;
  static constexpr int kTaller = 25;  // pixels the box grows downwards

  explicit CStep2(WizardHost& host);

  bool OnSetActive() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnPaint(ui::Painter& painter) override;
  // Back, and Next while accept is chosen.
  std::uint32_t ButtonsOnActivation() const override;

 private:
  void Choose(int radioId);

  std::string firstLabel_;
  std::string secondLabel_;
  std::string agreement_;
  std::string acceptText_;
  std::string declineText_;
  AgreementGate gate_;
};

}  // namespace lorvane::setup
