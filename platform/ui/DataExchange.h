#pragma once
// Dialog data exchange between members and controls (DoDataExchange). Saving reads the
// controls and validates; a failed check shows the framework's message box, focuses the
// control and ends the exchange (UpdateData then returns false). Lengths are GBK bytes.
#include <cstddef>
#include <string>

namespace lorvane::ui {

class Dialog;

class DataExchange {
 public:
  DataExchange(Dialog& dialog, bool save) : dialog_(dialog), save_(save) {}

  bool Saving() const { return save_; }
  Dialog& Owner() const { return dialog_; }

  // Text of control `id`.
  void Text(int id, std::string& value);
  // Text with a limit: loading also limits an edit to maxBytes; saving a text longer than
  // maxBytes fails with "No more than N characters may be entered." (N = maxBytes).
  void Text(int id, std::string& value, std::size_t maxBytes);
  // Check state (0/1) of a check box or radio button.
  void Check(int id, int& value);
  // Index of the checked radio button in the group that starts at `firstId` and runs through
  // the following radio buttons of the template; -1 when none is checked.
  void Radio(int firstId, int& value);

  // Shows `message` in the framework's box, focuses control `id` and ends the exchange.
  [[noreturn]] void Fail(int id, const std::string& messageGbk);

 private:
  Dialog& dialog_;
  bool save_;
};

// The message of a failed length check.
std::string MaxCharsMessage(std::size_t maxBytes);

}  // namespace lorvane::ui
