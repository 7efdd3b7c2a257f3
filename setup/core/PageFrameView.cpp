/*
 * Carries one row of the page table over to the sheet's real buttons, looking captions up in the
 * script's interface texts. The enabled flags come from the caller instead of the row, since they
 * can depend on the agreement.
 */
#include "setup/core/PageFrameView.h"

#include "platform/ui/PropertySheet.h"
#include "platform/ui/WinDefs.h"
#include "setup/core/PageFrame.h"

namespace lorvane::setup {
namespace {

// The index is not checked: it must lie within interfaceTexts, 0 to 17.
const std::string& Text(const SetupSettings& settings, int index) {
  return settings.interfaceTexts[static_cast<std::size_t>(index)];
}

}  // namespace

void ApplyPageFrame(ui::PropertySheet& sheet, const SetupSettings& settings, int pageNumber,
                    std::uint32_t enabled) {
  const PageFrame& frame = PageFrameOf(pageNumber);
  sheet.SetWizardButtons(enabled);

  // Finish and Next are separate controls, so the caption must go to the one this page uses.
  ui::Control next = sheet.GetDlgItem(frame.finish ? ui::ID_WIZFINISH : ui::ID_WIZNEXT);
  next.SetText(Text(settings, frame.nextText));

  ui::Control back = sheet.GetDlgItem(ui::ID_WIZBACK);
  if (frame.backText) back.SetText(Text(settings, *frame.backText));
  back.Show(frame.backShown);

  ui::Control cancel = sheet.GetDlgItem(ui::IDCANCEL);
  if (frame.cancelText) cancel.SetText(Text(settings, *frame.cancelText));
  cancel.Show(frame.cancelShown);
  cancel.Enable(frame.cancelEnabled);

  // Help is only ever hidden here; a page with helpHidden false leaves it as it is.
  if (frame.helpHidden) sheet.GetDlgItem(ui::IDHELP).Show(false);
}

}  // namespace lorvane::setup
