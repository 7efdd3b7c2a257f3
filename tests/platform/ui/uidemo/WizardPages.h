#pragma once
// Three wizard pages: a welcome page whose label is exchanged with a 47-byte limit, an
// agreement page whose radio buttons enable Next, and a name page (at most 8 bytes) with
// Finish. Cancel asks a yes/no question.
#include <string>

#include "platform/ui/PropertyPage.h"

namespace uidemo {

class QuestionPage : public lorvane::ui::PropertyPage {
 public:
  using PropertyPage::PropertyPage;
  bool OnQueryCancel() override;
};

class WelcomePage : public QuestionPage {
 public:
  explicit WelcomePage(std::string label) : QuestionPage(201), label_(std::move(label)) {}
  bool OnSetActive() override;

 protected:
  void DoDataExchange(lorvane::ui::DataExchange& dx) override;

 private:
  std::string label_;
};

class AgreementPage : public QuestionPage {
 public:
  AgreementPage();
  bool OnSetActive() override;

 private:
  void SetButtons();
  int accepted_ = 0;
};

class NamePage : public QuestionPage {
 public:
  NamePage() : QuestionPage(203) {}
  bool OnSetActive() override;
  bool OnWizardFinish() override;
  const std::string& Name() const { return name_; }

 protected:
  void DoDataExchange(lorvane::ui::DataExchange& dx) override;

 private:
  std::string name_;
};

}  // namespace uidemo
