#pragma once
// The wizard: a property sheet in wizard mode with the five pages, the setup icon, and the
// side panel kept beside it.
#include <string_view>

#include "platform/ui/Icon.h"
#include "platform/ui/PropertySheet.h"
#include "setup/install/CStep4.h"
#include "setup/pages/CStep1.h"
#include "setup/pages/CStep2.h"
#include "setup/pages/CStep3.h"
#include "setup/pages/CStep5.h"

namespace lorvane::setup {

class CSidePanel;

class CWizardSheet : public ui::PropertySheet {
 public:
  CWizardSheet(std::string_view captionGbk, WizardHost& host, CSidePanel& sidePanel);
  ~CWizardSheet() override;

 protected:
  void OnSize(int cx, int cy) override;
  void OnMove(int x, int y) override;

 private:
  WizardHost& host_;
  CSidePanel& sidePanel_;
  CStep1 step1_;
  CStep2 step2_;
  CStep3 step3_;
  CStep4 step4_;
  CStep5 step5_;
  ui::Icon icon_;
  bool firstSize_ = true;
};

}  // namespace lorvane::setup
