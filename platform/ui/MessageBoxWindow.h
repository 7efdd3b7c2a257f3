#pragma once
// The window of a message box: icon, text and a row of buttons whose ids are the results.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Window.h"

namespace lorvane::ui {

class MessageBoxWindow : public Window {
 public:
  MessageBoxWindow(std::string_view textGbk, std::string_view captionGbk, unsigned type);

  // Modal run; the id of the button pressed.
  int Run(const Window* owner);

 protected:
  void OnCommand(int id) override;
  void OnClose() override;

 private:
  void Build(QWidget* ownerWidget);

  std::string text_;
  std::string caption_;
  unsigned type_;
  std::vector<int> buttons_;
};

}  // namespace lorvane::ui
