#pragma once
// The controls of the active window as the automation's script lines reach them. Each action
// returns an error text, empty when it was done.
#include <string>

class QWidget;

namespace lorvane::ui {

class AutomationTarget {
 public:
  explicit AutomationTarget(QWidget* window) : window_(window) {}

  // True when control `idText` is visible and enabled.
  bool ReadyControl(const std::string& idText) const;

  std::string Click(const std::string& idText) const;
  std::string SetCheck(const std::string& idText, bool checked) const;
  // "ID TEXT": the edit's new text (UTF-8), which may be empty.
  std::string Type(const std::string& rest) const;
  // A PNG of the window as a user sees it (AutomationShot) into host file `path`.
  std::string Shot(const std::string& path) const;

 private:
  // The visible control of that id, else a hidden one, else null; `error` says why not usable.
  QWidget* Find(const std::string& idText, std::string& error) const;

  QWidget* window_;
};

}  // namespace lorvane::ui
