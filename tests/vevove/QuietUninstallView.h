#pragma once
// An uninstaller view that shows nothing and makes no pause; it keeps the paths of the file
// errors it was given.
#include <string>
#include <vector>

#include "vevove/UninstallView.h"

namespace lorvane::test {

class QuietUninstallView : public vevove::UninstallView {
 public:
  void SetHeadline(std::string_view) override {}
  void PlaceHeadline(int, int, int, int) override {}
  void SetStepLine(std::string_view) override {}
  void SetProgress(int) override {}
  void PlayAnimation() override {}
  void StopAnimation() override {}
  void CloseAnimation() override {}
  void SetMainCaption(std::string_view) override {}
  void EnableMain(bool) override {}
  void MoveMainRight(int) override {}
  void SetCancelCaption(std::string_view) override {}
  void HideCancel() override {}
  void ShowRemainingFiles(const std::vector<std::string>&) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  void ShowFileError(const fs::FileException& error) override {
    fileErrors.push_back(error.Path());
  }
  void Wait(std::uint32_t) override {}
  void Close() override {}

  std::vector<std::string> fileErrors;
};

}  // namespace lorvane::test
