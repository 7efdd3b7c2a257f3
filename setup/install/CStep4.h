#pragma once
// Page 4, the copying page (template 132). It hosts the install worker: once per run, after
// the page has first been painted, the worker places everything while every wizard button
// stays disabled, shows its progress here and ends on the finish page.
#include <string>

#include "platform/ui/DisplayRate.h"
#include "setup/core/SetupPage.h"
#include "setup/install/InstallView.h"

namespace lorvane::setup {

class CStep4 : public SetupPage, private InstallView {
 public:
  static constexpr std::uint32_t kTemplate = 132;
  static constexpr int kHeader = 1021;
  static constexpr int kAnimation = 1004;
  static constexpr int kCopyingLine = 1025;
  static constexpr int kProgress = 1002;
  static constexpr int kRemainingLine = 1026;
  static constexpr std::uint32_t kCopyAnimation = 131;

  explicit CStep4(WizardHost& host);
  ~CStep4() override;

  bool OnSetActive() override;
  // Nothing cancels the install: with the Cancel button disabled, Esc is ignored too.
  bool OnQueryCancel() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnPaint(ui::Painter& painter) override;

 private:
  void Install();

  void SetCopyingLine(std::string_view text) override;
  void SetRemainingTimeLine(std::string_view text) override;
  void SetProgress(int position) override;
  void StopAnimation() override;
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void Wait(std::uint32_t milliseconds) override;
  std::uint32_t TickCount() override;
  void Repaint() override;
  void ShowNow() override;
  void ShowFinishPage() override;

  std::string header_;
  ui::DisplayRate frames_;
  // The sheet lives for the whole run, and this page with it: the install runs once per run.
  bool installPending_ = true;
};

}  // namespace lorvane::setup
