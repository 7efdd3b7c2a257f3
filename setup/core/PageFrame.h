#pragma once
// What each wizard page puts on the sheet's buttons whenever it becomes the current page, and
// the question its Cancel asks. Captions are indices into interfaceTexts.
#include <cstdint>
#include <optional>

namespace lorvane::setup {

// Wizard button flags of a set-wizard-buttons request.
inline constexpr std::uint32_t kWizBack = 0x1;
inline constexpr std::uint32_t kWizNext = 0x2;
inline constexpr std::uint32_t kWizFinish = 0x4;

// interfaceTexts indices of the captions and prompts.
inline constexpr int kBackText = 1;
inline constexpr int kNextText = 2;
inline constexpr int kCancelText = 3;
inline constexpr int kInstallText = 4;
inline constexpr int kFinishText = 5;
inline constexpr int kContinueText = 9;
inline constexpr int kQuitText = 10;
inline constexpr int kOverwriteText = 11;
inline constexpr int kKeepText = 12;
inline constexpr int kCancelPromptStart = 13;
inline constexpr int kCancelPromptFolder = 14;
inline constexpr int kCancelPromptFinish = 15;
inline constexpr int kBrowsePrompt = 16;

// The question a page's Cancel puts: message with OK and Cancel captions.
struct CancelQuestion {
  int message;
  int okCaption = kContinueText;
  int cancelCaption = kQuitText;
};

struct PageFrame {
  std::uint32_t enabled;        // buttons enabled (page 2: while the agreement is accepted)
  bool backShown;               // false: the page hides Back
  std::optional<int> backText;  // caption set on Back, none when left as it is
  bool finish;                  // the Next place shows the Finish button
  int nextText;                 // caption of Next or Finish
  bool cancelShown;
  bool cancelEnabled;
  std::optional<int> cancelText;
  bool helpHidden;   // page 1 hides Help
  bool setsCaption;  // page 1's first activation: the sheet caption := productName
  std::optional<CancelQuestion> cancelQuestion;  // none: Cancel asks nothing (page 4)
};

// The frame of page 1 to 5. pageNumber outside 1..5 gives page 1's.
const PageFrame& PageFrameOf(int pageNumber);

// The enabled buttons of a page; page 2 enables Next only while the agreement is accepted.
std::uint32_t EnabledButtons(int pageNumber, bool agreementAccepted);

}  // namespace lorvane::setup
