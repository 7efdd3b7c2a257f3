#pragma once
// What the pages share: the byte limit of their label texts, and the question Cancel asks.
#include <cstddef>
#include <string>

#include "setup/core/WizardHost.h"

namespace lorvane::ui {
class DataExchange;
}

namespace lorvane::setup {

// A label of a page takes at most 47 bytes when the page is read back.
inline constexpr std::size_t kLabelLimit = 47;

// Exchanges a label's text with its 47-byte limit. A label that the page's template does not
// have is skipped.
void ExchangeLabel(ui::DataExchange& dx, int id, std::string& text);

// The page's cancel question: true when the wizard is to end.
bool AskCancelQuestion(WizardHost& host, int pageNumber);

}  // namespace lorvane::setup
