/*
 * Checks which buttons, captions and cancel question each wizard page gets, and how the agreement
 * page's choice feeds into them. PageFrameOf gives the fixed frame of a page, EnabledButtons adds
 * the accepted state to it, and AgreementGate holds that state between clicks and reports the
 * resulting buttons.
 */
#include <gtest/gtest.h>

#include "setup/core/PageFrame.h"
#include "setup/pages/AgreementGate.h"

namespace lorvane::setup {
namespace {

// The expected frame of one page, with pages numbered from 1.
struct FrameCase {
  int page;
  std::uint32_t enabled;
  bool backShown;
  bool finish;
  int nextText;
  bool cancelShown;
  bool cancelEnabled;
  // Empty for a page whose cancel asks nothing, as on page 4, where the button is shown but
  // disabled.
  std::optional<int> cancelPrompt;
};

// Every page sets its buttons and captions from the same table whenever it becomes active.
TEST(PageFrameTest, EachPageButtonsCaptionsAndCancelQuestion) {
  const FrameCase cases[] = {
      {1, kWizNext, false, false, kNextText, true, true, kCancelPromptStart},
      {2, kWizBack | kWizNext, true, false, kNextText, true, true, kCancelPromptStart},
      {3, kWizBack | kWizNext, true, false, kInstallText, true, true, kCancelPromptFolder},
      {4, 0, true, false, kInstallText, true, false, std::nullopt},
      {5, kWizFinish, false, true, kFinishText, false, true, kCancelPromptFinish},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.page);
    const PageFrame& frame = PageFrameOf(c.page);
    EXPECT_EQ(frame.enabled, c.enabled);
    EXPECT_EQ(frame.backShown, c.backShown);
    EXPECT_EQ(frame.finish, c.finish);
    EXPECT_EQ(frame.nextText, c.nextText);
    EXPECT_EQ(frame.cancelShown, c.cancelShown);
    EXPECT_EQ(frame.cancelEnabled, c.cancelEnabled);
    // These two have no column in the table: they are expected to be true on the first page and
    // false on the other four.
    EXPECT_EQ(frame.helpHidden, c.page == 1);
    EXPECT_EQ(frame.setsCaption, c.page == 1);
    // An ASSERT, because the block below dereferences cancelQuestion as soon as the row has a
    // prompt.
    ASSERT_EQ(frame.cancelQuestion.has_value(), c.cancelPrompt.has_value());
    if (c.cancelPrompt) {
      EXPECT_EQ(frame.cancelQuestion->message, *c.cancelPrompt);
      EXPECT_EQ(frame.cancelQuestion->okCaption, kContinueText);
      EXPECT_EQ(frame.cancelQuestion->cancelCaption, kQuitText);
    }
    // Captions are compared only for buttons that are shown, so the table says nothing about the
    // text of a hidden one.
    if (frame.backShown) {
      EXPECT_EQ(frame.backText, kBackText);
    }
    if (frame.cancelShown) {
      EXPECT_EQ(frame.cancelText, kCancelText);
    }
  }
}

TEST(PageFrameTest, AgreementPageEnablesNextOnlyWhileAccepted) {
  EXPECT_EQ(EnabledButtons(2, false), kWizBack);
  EXPECT_EQ(EnabledButtons(2, true), kWizBack | kWizNext);
  // The accepted flag matters on page 2 only: page 3 keeps Next even when it is false.
  EXPECT_EQ(EnabledButtons(3, false), kWizBack | kWizNext);
}

// Nothing was clicked: decline shows checked and Next is off; the choice stays until the
// other button is clicked.
TEST(AgreementGateTest, StartsDeclinedAndKeepsTheLastChoice) {
  AgreementGate gate;
  EXPECT_EQ(gate.CheckedRadio(), kDeclineRadio);
  EXPECT_EQ(gate.Buttons(), kWizBack);
  gate.Click(kAcceptRadio);
  EXPECT_EQ(gate.CheckedRadio(), kAcceptRadio);
  EXPECT_EQ(gate.Buttons(), kWizBack | kWizNext);
  // 1006 is neither of the two radio ids, so the click must leave the accepted choice as it was.
  gate.Click(1006);
  EXPECT_TRUE(gate.Accepted());
  gate.Click(kDeclineRadio);
  EXPECT_FALSE(gate.Accepted());
  EXPECT_EQ(gate.Buttons(), kWizBack);
}

}  // namespace
}  // namespace lorvane::setup
