#pragma once
// The question box (template 136): a message, an icon and two buttons whose captions the
// caller sets. The application object owns one for the whole run.
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/Icon.h"

namespace lorvane::setup {

class CAskDlg : public ui::Dialog {
 public:
  static constexpr std::uint32_t kTemplate = 136;
  static constexpr int kIconControl = 1027;
  static constexpr int kMessageControl = 1000;

  CAskDlg();

  std::string okCaption;
  std::string cancelCaption;
  std::string message;
  ui::Icon icon;  // null until loaded
  std::string caption;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
};

}  // namespace lorvane::setup
