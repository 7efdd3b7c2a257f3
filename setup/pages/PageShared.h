#pragma once
// What the pages share of their texts: the exchange of their labels within their limits
// (setup/core/LabelLimits.h).
#include <string>

#include "setup/core/LabelLimits.h"

namespace lorvane::ui {
class DataExchange;
}

namespace lorvane::setup {

// Exchanges a label's text with its 47-byte limit. A label that the page's template does not
// have is skipped.
void ExchangeLabel(ui::DataExchange& dx, int id, std::string& text);

}  // namespace lorvane::setup
