/*
 * Runs a label's text exchange only after finding its control in the dialog.
 */
#include "setup/pages/PageShared.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"

namespace lorvane::setup {

void ExchangeLabel(ui::DataExchange& dx, int id, std::string& text) {
  if (!dx.Owner().GetDlgItem(id)) return;
  dx.Text(id, text, kLabelLimit);
}

}  // namespace lorvane::setup
