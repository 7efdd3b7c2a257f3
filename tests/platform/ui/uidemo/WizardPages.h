#pragma once
// Three wizard pages: a welcome page whose label is exchanged with a 47-byte limit, an
// agreement page whose radio buttons enable Next, and a name page (at most 8 bytes) with
// Finish. Cancel asks a yes/no question.
#include <string>

#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "tests/platform/ui/uidemo/SidePanel.h"

namespace uidemo {

class QuestionPage : public lorvane::ui::PropertyPage {
 public:
  using PropertyPage::PropertyPage;
  bool OnQueryCancel() override;
};

// The first size of page 1 makes the side panel, owned by the page.
class WelcomePage : public QuestionPage {
 public:
  WelcomePage(std::string label, SidePanel& panel)
      : QuestionPage(201), label_(std::move(label)), panel_(panel) {}
  bool OnSetActive() override;

 protected:
  void DoDataExchange(lorvane::ui::DataExchange& dx) override;
  void OnSize(int cx, int cy) override;

 private:
  std::string label_;
  SidePanel& panel_;
};

// On its first size the sheet gets a minimize box, an icon and stays on top; every move takes
// the side panel along.
class DemoSheet : public lorvane::ui::PropertySheet {
 public:
  DemoSheet(std::string_view caption, SidePanel& panel) : PropertySheet(caption), panel_(panel) {}

 protected:
  void OnSize(int cx, int cy) override;
  void OnMove(int x, int y) override;

 private:
  SidePanel& panel_;
  bool sized_ = false;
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
  explicit NamePage(SidePanel& panel) : QuestionPage(203), panel_(panel) {}
  bool OnSetActive() override;
  bool OnWizardFinish() override;
  const std::string& Name() const { return name_; }

 protected:
  void DoDataExchange(lorvane::ui::DataExchange& dx) override;

 private:
  std::string name_;
  SidePanel& panel_;
};

}  // namespace uidemo
