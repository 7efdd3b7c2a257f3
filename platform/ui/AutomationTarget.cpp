#include "platform/ui/AutomationTarget.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <charconv>

#include "platform/ui/AutomationShot.h"
#include "platform/ui/EditLimit.h"
#include "platform/ui/WindowState.h"

namespace lorvane::ui {

namespace {

bool ParseId(const std::string& text, int& id) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  return ec == std::errc() && end == text.data() + text.size();
}

// A forms control's name: a letter, then letters, digits and underscores.
bool IsName(const std::string& text) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (text.empty() || !letter(text[0])) return false;
  for (char c : text)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  return true;
}

}  // namespace

// By id, or for the controls of forms by name.
QWidget* AutomationTarget::Find(const std::string& idText, std::string& error) const {
  int id = 0;
  bool byName = IsName(idText);
  if (!byName && !ParseId(idText, id)) {
    error = "bad control id";
    return nullptr;
  }
  auto matches = [&](const QWidget* w) {
    if (byName) return w->property(kControlNameProperty).toByteArray().toStdString() == idText;
    QVariant value = w->property(kControlIdProperty);
    return value.isValid() && value.toInt() == id;
  };
  QWidget* hidden = nullptr;
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    if (!matches(w) || w->window() != window_) continue;
    if (w->isVisible()) {
      if (!w->isEnabled()) error = "control " + idText + " is disabled";
      return w;
    }
    hidden = hidden ? hidden : w;
  }
  error = hidden ? "control " + idText + " is not visible" : "no control " + idText;
  return hidden;
}

bool AutomationTarget::ReadyControl(const std::string& idText) const {
  std::string error;
  QWidget* w = window_ ? Find(idText, error) : nullptr;
  return w && error.empty();
}

std::string AutomationTarget::Click(const std::string& idText) const {
  std::string error;
  auto* button = qobject_cast<QAbstractButton*>(Find(idText, error));
  if (!error.empty()) return error;
  if (!button) return "control " + idText + " is not a button";
  button->click();
  return {};
}

std::string AutomationTarget::SetCheck(const std::string& idText, bool checked) const {
  std::string error;
  auto* button = qobject_cast<QAbstractButton*>(Find(idText, error));
  if (!error.empty()) return error;
  if (!button || !button->isCheckable()) return "control " + idText + " is not a check box or radio button";
  if (button->isChecked() == checked) return {};
  if (!checked && qobject_cast<QRadioButton*>(button)) return "a radio button cannot be unchecked";
  button->click();
  return {};
}

std::string AutomationTarget::Type(const std::string& rest) const {
  std::size_t blank = rest.find(' ');
  std::string idText = rest.substr(0, blank);
  std::string text = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
  std::string error;
  QWidget* edit = Find(idText, error);
  if (!error.empty()) return error;
  auto* line = qobject_cast<QLineEdit*>(edit);
  auto* plain = qobject_cast<QPlainTextEdit*>(edit);
  if (!line && !plain) return "control " + idText + " is not an edit";
  if ((line && line->isReadOnly()) || (plain && plain->isReadOnly())) return "edit " + idText + " is read-only";
  edit->setFocus(Qt::OtherFocusReason);
  TypeIntoEdit(edit, QString::fromStdString(text));
  return {};
}

std::string AutomationTarget::Shot(const std::string& path) const {
  if (path.empty()) return "no file name";
  QImage picture = AutomationShot(window_).Compose();
  if (!picture.save(QString::fromStdString(path), "PNG")) return "cannot write " + path;
  return {};
}

}  // namespace lorvane::ui
