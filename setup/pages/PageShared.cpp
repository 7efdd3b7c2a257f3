#include "setup/pages/PageShared.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "setup/core/PageFrame.h"

namespace lorvane::setup {

void ExchangeLabel(ui::DataExchange& dx, int id, std::string& text) {
  if (!dx.Owner().GetDlgItem(id)) return;
  dx.Text(id, text, kLabelLimit);
}

bool AskCancelQuestion(WizardHost& host, int pageNumber) {
  const auto& question = PageFrameOf(pageNumber).cancelQuestion;
  if (!question) return false;
  return host.AskQuestion(host.InterfaceText(question->message),
                          host.InterfaceText(question->okCaption),
                          host.InterfaceText(question->cancelCaption));
}

}  // namespace lorvane::setup
