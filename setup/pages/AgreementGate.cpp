/*
 * Keeps one accept flag, declined at first, and derives the sheet's enabled buttons from it.
 */
#include "setup/pages/AgreementGate.h"

#include "setup/core/PageFrame.h"

namespace lorvane::setup {

void AgreementGate::Click(int radioId) {
  if (radioId == kAcceptRadio) accepted_ = true;
  if (radioId == kDeclineRadio) accepted_ = false;
}

std::uint32_t AgreementGate::Buttons() const { return EnabledButtons(2, accepted_); }

}  // namespace lorvane::setup
