#pragma once
// Thrown by DataExchange::Fail and caught by Dialog::UpdateData: the exchange stops at the
// control that failed.
namespace lorvane::ui {

struct DataExchangeFailure {
  int controlId;
};

}  // namespace lorvane::ui
