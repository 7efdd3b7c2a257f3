/*
 * Checks the pixel arithmetic for setup's windows and the tick counter behind the splash. The
 * placement functions are given sizes and points as plain numbers, and SplashClock is advanced by
 * hand, so no window or timer is involved. A clock keeps its elapsed time between calls, which is
 * why each test starts with a new one.
 */
#include <gtest/gtest.h>

#include "setup/core/SplashClock.h"
#include "setup/core/WindowPlacement.h"

namespace lorvane::setup {
namespace {

TEST(WindowPlacementTest, SidePanelStartsLeftOfTheCentredPageAndFollowsTheSheet) {
  // The centred page starts at ((1024 - 497) / 2, (768 - 365) / 2) = (263, 201), and the panel
  // lies 14 to the left of it and 58 above, at (249, 143).
  EXPECT_EQ(SidePanelOrigin({1024, 768}, {497, 365}), (PixelPoint{249, 143}));
  // Integer division truncates toward zero, also for a page wider than the screen.
  EXPECT_EQ(SidePanelOrigin({400, 300}, {497, 365}), (PixelPoint{-62, -90}));
  // The panel sits 10 right of and 40 below the sheet's corner. Its size, the second pair, stays
  // the same wherever the sheet goes, also at negative positions.
  EXPECT_EQ(SidePanelBeside({100, 50}), (PixelRect{{110, 90}, {115, 250}}));
  EXPECT_EQ(SidePanelBeside({-5, -30}), (PixelRect{{5, 10}, {115, 250}}));
}

TEST(WindowPlacementTest, SplashAndPreparingBox) {
  EXPECT_EQ(SplashRect({1024, 768}), (PixelRect{{266, 128}, {512, 364}}));
  // Odd sizes show the truncation: 1366 / 4 is 341, plus 10 gives 351, and 769 / 6 is still 128.
  EXPECT_EQ(SplashRect({1366, 769}), (PixelRect{{351, 128}, {683, 364}}));
  // 768 - 1.5 * 101 - 10 = 606.5, truncated.
  EXPECT_EQ(PreparingBoxOrigin({1024, 768}, {340, 101}), (PixelPoint{654, 606}));
}

TEST(WindowPlacementTest, BackgroundShadowOffsetAndColour) {
  EXPECT_EQ(BackgroundShadowOrigin(-24), (PixelPoint{8, 10}));
  EXPECT_EQ(BackgroundShadowOrigin(-20), (PixelPoint{7, 10}));
  EXPECT_EQ(BackgroundShadowOrigin(-6), (PixelPoint{5, 10}));
  EXPECT_EQ(BackgroundShadowOrigin(14), (PixelPoint{3, 10}));
  EXPECT_EQ(ShadowColour(0x00FFFFFF), 0u);
  // Each colour byte is subtracted from 0xFF, so 80, 40, 00 become 7F, BF, FF, while the top byte
  // stays 0.
  EXPECT_EQ(ShadowColour(0x00804000), 0x007FBFFFu);
}

// A duration of 25 ends after 3 ticks, at 30; the box shows at the first tick only.
TEST(SplashClockTest, CountsTenPerTickUntilTheDuration) {
  SplashClock clock;
  SplashClock::Tick tick = clock.Advance(true, 25);
  EXPECT_TRUE(tick.showBox);
  // Progress is in thousandths of the duration: 10 * 1000 / 25 = 400. It is not capped, so the
  // last tick, at 30, gives 1200.
  EXPECT_EQ(tick.progress, 400);
  EXPECT_FALSE(tick.finished);
  tick = clock.Advance(true, 25);
  EXPECT_FALSE(tick.showBox);
  EXPECT_EQ(tick.progress, 800);
  EXPECT_FALSE(tick.finished);
  tick = clock.Advance(true, 25);
  EXPECT_EQ(tick.progress, 1200);
  EXPECT_TRUE(tick.finished);
  EXPECT_EQ(clock.Elapsed(), 30);
}

TEST(SplashClockTest, NoDurationEndsAtOnceWithoutProgress) {
  // Zero and negative durations leave no share to compute, so progress stays empty, yet the box
  // still shows on this first tick.
  for (int duration : {0, -5}) {
    SplashClock clock;
    const SplashClock::Tick tick = clock.Advance(true, duration);
    EXPECT_TRUE(tick.showBox);
    EXPECT_FALSE(tick.progress.has_value());
    EXPECT_TRUE(tick.finished);
  }
}

TEST(SplashClockTest, WithoutTheBoxOnlyTheTimeCounts) {
  SplashClock clock;
  const SplashClock::Tick tick = clock.Advance(false, 10);
  EXPECT_FALSE(tick.showBox);
  EXPECT_FALSE(tick.progress.has_value());
  EXPECT_TRUE(tick.finished);
}

// The product of a long splash does not overflow.
TEST(SplashClockTest, LongDurationKeepsProgressInRange) {
  SplashClock clock;
  for (int i = 0; i < 300000; ++i) clock.Advance(true, 2'000'000'000);
  // By now 3,000,010 has elapsed. Times 1000 that is 3,000,010,000, beyond a 32-bit int, and
  // divided by the duration it is 1.5, truncated to 1.
  EXPECT_EQ(clock.Advance(true, 2'000'000'000).progress, 1);
}

}  // namespace
}  // namespace lorvane::setup
