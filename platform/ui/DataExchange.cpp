/*
 * Moves values between a dialog's members and its controls, in the direction fixed when the
 * exchange was constructed. A failed check while saving throws out of the whole exchange, so
 * fields already read keep their new values and later ones are not touched.
 */
#include "platform/ui/DataExchange.h"

#include <QRadioButton>

#include "platform/ui/DataExchangeFailure.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowState.h"

namespace lorvane::ui {

namespace {

// The radio buttons of the group that starts at `first`, in the order they were made.
std::vector<QRadioButton*> RadioGroup(const Control& first) {
  auto* start = qobject_cast<QRadioButton*>(first.Widget());
  if (!start) return {};
  QVariant group = start->property(kRadioGroupProperty);
  std::vector<QRadioButton*> radios;
  // Skips buttons made before `start`, so that `start` has index 0 even if earlier ones carry the
  // same group number.
  bool begun = false;
  for (auto* radio :
       start->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
    begun = begun || radio == start;
    if (begun && radio->property(kRadioGroupProperty) == group) radios.push_back(radio);
  }
  return radios;
}

}  // namespace

std::string MaxCharsMessage(std::size_t maxBytes) {
  return "No more than " + std::to_string(maxBytes) + " characters may be entered.";
}

void DataExchange::Text(int id, std::string& value) {
  if (save_)
    value = dialog_.GetDlgItemText(id);
  else
    dialog_.SetDlgItemText(id, value);
}

void DataExchange::Text(int id, std::string& value, std::size_t maxBytes) {
  Text(id, value);
  if (!save_) {
    dialog_.GetDlgItem(id).LimitText(maxBytes);
    return;
  }
  // Lengths are GBK bytes: three Chinese characters take 6 and fail a limit of 4. `value` already
  // holds the long text by then.
  if (value.size() > maxBytes) Fail(id, MaxCharsMessage(maxBytes));
}

void DataExchange::Check(int id, int& value) {
  if (save_)
    value = dialog_.IsDlgButtonChecked(id);
  else
    dialog_.CheckDlgButton(id, value ? BST_CHECKED : BST_UNCHECKED);
}

void DataExchange::Radio(int firstId, int& value) {
  auto radios = RadioGroup(dialog_.GetDlgItem(firstId));
  if (save_) {
    value = -1;
    for (std::size_t i = 0; i < radios.size(); ++i)
      if (radios[i]->isChecked()) value = static_cast<int>(i);
    return;
  }
  // A value outside the group, such as -1, unchecks every button.
  for (std::size_t i = 0; i < radios.size(); ++i)
    radios[i]->setChecked(static_cast<int>(i) == value);
}

// The focus is set after the message box has closed, since the box takes it while open.
void DataExchange::Fail(int id, const std::string& messageGbk) {
  AppMessageBox(&dialog_, messageGbk, MB_OK | MB_ICONEXCLAMATION);
  dialog_.GetDlgItem(id).SetFocus();
  throw DataExchangeFailure(id);
}

}  // namespace lorvane::ui
