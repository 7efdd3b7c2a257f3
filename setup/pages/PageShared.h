#pragma once
// What the pages share: the exchange of their label texts within their limits
// (setup/core/LabelLimits.h), and the question Cancel asks.
#include <string>

#include "setup/core/LabelLimits.h"
#include "setup/core/WizardHost.h"

namespace lorvane::ui {
class DataExchange;
}

namespace lorvane::setup {

// Exchanges a label's text with its 47-byte limit. A label that the page's template does not
// have is skipped.
void ExchangeLabel(ui::DataExchange& dx, int id, std::string& text);

// The page's cancel question: true when the wizard is to end.
bool AskCancelQuestion(WizardHost& host, int pageNumber);

}  // namespace lorvane::setup
