#pragma once
// Page 3, the destination page (template 131): proposes the install folder, lets the user type
// or browse another, checks it on Next, creates its last level and stores it.
#include <array>
#include <string>

#include "setup/core/SetupPage.h"

namespace lorvane::setup {

class CStep3 : public SetupPage {
 public:
  static constexpr std::uint32_t kTemplate = 131;
  static constexpr int kFirstLabel = 1017;
  static constexpr int kFolderEdit = 1000;
  static constexpr int kBrowseButton = 1005;
  static constexpr std::size_t kFolderLimit = 255;

  explicit CStep3(WizardHost& host);

  int OnWizardNext() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnPaint(ui::Painter& painter) override;

 private:
  void OnBrowse();
  // Shows why parent cannot take the install folder; false then.
  bool CheckParentFolder(const std::string& parent, const std::string& caption);

  std::array<std::string, 4> labels_;
  std::string browseText_;
  std::string folder_;
};

}  // namespace lorvane::setup
