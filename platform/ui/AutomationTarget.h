#pragma once
// The controls of the active window as the automation's script lines reach them. Each action
// fails with the reason it could not be done.
#include <string>

#include "platform/base/Result.h"

class QWidget;

namespace lorvane::ui {

class AutomationTarget {
 public:
  explicit AutomationTarget(QWidget* window) : window_(window) {}

  // True when control `idText` is visible and enabled.
  bool ReadyControl(const std::string& idText) const;

  Result<> Click(const std::string& idText) const;
  Result<> SetCheck(const std::string& idText, bool checked) const;
  // "ID TEXT": the edit's new text (UTF-8), which may be empty.
  Result<> Type(const std::string& rest) const;
  // A PNG of the window as a user sees it (AutomationShot) into host file `path`.
  Result<> Shot(const std::string& path) const;

 private:
  // The visible and enabled control of that id, or why there is none to use.
  Result<QWidget*> Find(const std::string& idText) const;

  QWidget* window_;
};

}  // namespace lorvane::ui
