/*
 * Finds a control of one window by id or name and acts on it through the widget. Click, SetCheck
 * and Type all go through Find, so a hidden or disabled control is refused before its kind is
 * looked at; a cast then tells if the action fits. Shot needs no control and saves the picture
 * that AutomationShot composes.
 */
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

// The whole text must be the number: "12x", " 12" and a value too large for int are refused.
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
Result<QWidget*> AutomationTarget::Find(const std::string& idText) const {
  int id = 0;
  bool byName = IsName(idText);
  if (!byName && !ParseId(idText, id)) return Failed("bad control id");
  auto matches = [&](const QWidget* w) {
    if (byName) return w->property(kControlNameProperty).toByteArray().toStdString() == idText;
    QVariant value = w->property(kControlIdProperty);
    // A widget without the property would read as 0, so id 0 would match it but for the validity
    // check.
    return value.isValid() && value.toInt() == id;
  };
  bool hidden = false;
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    // findChildren also reaches into dialogs the window owns, where the same id may occur again.
    if (!matches(w) || w->window() != window_) continue;
    if (!w->isVisible()) {
      // The search goes on, as a visible control may share the id; a visible but disabled one ends
      // it at once.
      hidden = true;
      continue;
    }
    if (!w->isEnabled()) return Failed("control " + idText + " is disabled");
    return w;
  }
  return Failed(hidden ? "control " + idText + " is not visible" : "no control " + idText);
}

bool AutomationTarget::ReadyControl(const std::string& idText) const {
  return window_ && Find(idText);
}

Result<> AutomationTarget::Click(const std::string& idText) const {
  auto control = Find(idText);
  if (!control) return tl::unexpected(control.error());
  auto* button = qobject_cast<QAbstractButton*>(*control);
  if (!button) return Failed("control " + idText + " is not a button");
  // May run a dialog and return only once it closes, so the button must not be used afterwards.
  button->click();
  return {};
}

Result<> AutomationTarget::SetCheck(const std::string& idText, bool checked) const {
  auto control = Find(idText);
  if (!control) return tl::unexpected(control.error());
  auto* button = qobject_cast<QAbstractButton*>(*control);
  if (!button || !button->isCheckable())
    return Failed("control " + idText + " is not a check box or radio button");
  if (button->isChecked() == checked) return {};
  if (!checked && qobject_cast<QRadioButton*>(button))
    return Failed("a radio button cannot be unchecked");
  // click sends the clicked signal as a user's click does; setChecked would change the state
  // without it.
  button->click();
  return {};
}

Result<> AutomationTarget::Type(const std::string& rest) const {
  std::size_t blank = rest.find(' ');
  std::string idText = rest.substr(0, blank);
  // "1001 a b" gives id 1001 and text "a b"; "1001" alone gives an empty text.
  std::string text = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
  auto control = Find(idText);
  if (!control) return tl::unexpected(control.error());
  QWidget* edit = *control;
  auto* line = qobject_cast<QLineEdit*>(edit);
  auto* plain = qobject_cast<QPlainTextEdit*>(edit);
  if (!line && !plain) return Failed("control " + idText + " is not an edit");
  if ((line && line->isReadOnly()) || (plain && plain->isReadOnly()))
    return Failed("edit " + idText + " is read-only");
  edit->setFocus(Qt::OtherFocusReason);
  TypeIntoEdit(edit, QString::fromStdString(text));
  return {};
}

Result<> AutomationTarget::Shot(const std::string& path) const {
  if (path.empty()) return Failed("no file name");
  QImage picture = AutomationShot(window_).Compose();
  if (!picture.save(QString::fromStdString(path), "PNG")) return Failed("cannot write " + path);
  return {};
}

}  // namespace lorvane::ui
