#pragma once
// Thrown by DataExchange::Fail and caught by Dialog::UpdateData: the exchange stops at the
// control that failed, as the framework's data exchange does.
#include <exception>

namespace lorvane::ui {

struct DataExchangeFailure : std::exception {
  explicit DataExchangeFailure(int id) : controlId(id) {}
  const char* what() const noexcept override { return "data exchange failed"; }

  int controlId;
};

}  // namespace lorvane::ui
