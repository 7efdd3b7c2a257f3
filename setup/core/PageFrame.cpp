/*
 * Holds the fixed table of button states, captions and cancel questions for the five wizard pages,
 * and looks rows up by page number. The table stays constant; the one state that changes at run
 * time, the accepted agreement, comes in as an argument and only removes a flag from a copy of the
 * row's buttons. Other code takes rows by reference, which stay valid for the whole run.
 */
#include "setup/core/PageFrame.h"

#include <array>

namespace lorvane::setup {
namespace {

// Row order is page order, because the lookup uses the page number less 1. A button can be shown
// yet disabled, as Back is on page 4. A caption is nullopt where its button is hidden.
constexpr std::array<PageFrame, 5> kFrames{{
    // 1 welcome: Next only; Back and Help hidden; the first activation sets the caption.
    {.enabled = kWizNext,
     .backShown = false,
     .backText = std::nullopt,
     .finish = false,
     .nextText = kNextText,
     .cancelShown = true,
     .cancelEnabled = true,
     .cancelText = kCancelText,
     .helpHidden = true,
     .setsCaption = true,
     .cancelQuestion = CancelQuestion{kCancelPromptStart}},
    // 2 agreement: Back, and Next while accepted.
    {.enabled = kWizBack | kWizNext,
     .backShown = true,
     .backText = kBackText,
     .finish = false,
     .nextText = kNextText,
     .cancelShown = true,
     .cancelEnabled = true,
     .cancelText = kCancelText,
     .helpHidden = false,
     .setsCaption = false,
     .cancelQuestion = CancelQuestion{kCancelPromptStart}},
    // 3 destination: Next reads "install".
    {.enabled = kWizBack | kWizNext,
     .backShown = true,
     .backText = kBackText,
     .finish = false,
     .nextText = kInstallText,
     .cancelShown = true,
     .cancelEnabled = true,
     .cancelText = kCancelText,
     .helpHidden = false,
     .setsCaption = false,
     .cancelQuestion = CancelQuestion{kCancelPromptFolder}},
    // 4 copying: nothing enabled, Cancel disabled and asking nothing.
    {.enabled = 0,
     .backShown = true,
     .backText = kBackText,
     .finish = false,
     .nextText = kInstallText,
     .cancelShown = true,
     .cancelEnabled = false,
     .cancelText = kCancelText,
     .helpHidden = false,
     .setsCaption = false,
     .cancelQuestion = std::nullopt},
    // 5 finish: Finish only; Back and Cancel hidden.
    {.enabled = kWizFinish,
     .backShown = false,
     .backText = std::nullopt,
     .finish = true,
     .nextText = kFinishText,
     .cancelShown = false,
     .cancelEnabled = true,
     .cancelText = std::nullopt,
     .helpHidden = false,
     .setsCaption = false,
     .cancelQuestion = CancelQuestion{kCancelPromptFinish}},
}};

}  // namespace

// Page 3 gives row 2; 0 and 6 both fall back to row 0, so the reference returned is valid for any
// argument.
const PageFrame& PageFrameOf(int pageNumber) {
  if (pageNumber < 1 || pageNumber > static_cast<int>(kFrames.size())) return kFrames[0];
  return kFrames[static_cast<std::size_t>(pageNumber - 1)];
}

// For page 2 not yet accepted, 0x3 with kWizNext masked out leaves 0x1, Back alone. On other pages
// the flag has no effect.
std::uint32_t EnabledButtons(int pageNumber, bool agreementAccepted) {
  const std::uint32_t enabled = PageFrameOf(pageNumber).enabled;
  if (pageNumber == 2 && !agreementAccepted) return enabled & ~kWizNext;
  return enabled;
}

}  // namespace lorvane::setup
