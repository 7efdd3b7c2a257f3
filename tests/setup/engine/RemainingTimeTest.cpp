#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Gbk.h"
#include "setup/install/RemainingTime.h"

namespace lorvane::setup {
namespace {

using text::GbkToUtf8;
using text::Sys;

TEST(RemainingTimeFormatTest, ThreeFormsInBothLanguages) {
  const struct {
    std::int64_t seconds;
    const char* chinese;
    const char* english;
  } cases[] = {
      {0, "剩余 0秒", "剩余 0s"},
      {59, "剩余 59秒", "剩余 59s"},
      {60, "剩余 1分0秒", "剩余 1m 0s"},
      {3599, "剩余 59分59秒", "剩余 59m 59s"},
      {3600, "剩余 1小时0分0秒", "剩余 1h 0m 0s"},
      {3661, "剩余 1小时1分1秒", "剩余 1h 1m 1s"},
      {90061, "剩余 25小时1分1秒", "剩余 25h 1m 1s"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GbkToUtf8(RemainingTime::Format(Sys("剩余"), c.seconds, true)), c.chinese);
    EXPECT_EQ(GbkToUtf8(RemainingTime::Format(Sys("剩余"), c.seconds, false)), c.english);
  }
}

// One update of the estimate and what it should give ("" for nothing).
struct Step {
  std::int64_t done;
  std::uint32_t elapsed;
  const char* text;
};

void Expect(std::int64_t total, const std::vector<Step>& steps, const char* name) {
  RemainingTime estimate(total, "left", false);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    auto text = estimate.Update(steps[i].done, steps[i].elapsed);
    EXPECT_EQ(text.value_or(""), steps[i].text) << name << ", step " << i;
  }
}

TEST(RemainingTimeEstimateTest, RateRule) {
  // Nothing done yet: 0 / 0 is not a number, 0 / t is no speed; the line stays as it is.
  Expect(1000, {{0, 0, ""}, {0, 50, ""}, {100, 100, "left 0s"}}, "nothing done");
  // Within the same tick the speed is infinite and nothing seems left; the next entry
  // replaces the infinite rate, whose ratio to any finite speed is 0.
  Expect(100000, {{1000, 0, "left 0s"}, {2000, 2, "left 0s"}, {3000, 1000, "left 32s"}},
         "same tick");
  // The first speed sticks while the average stays within a factor of four of it.
  Expect(1000000,
         {{1000, 1000, "left 16m 39s"},   // 1 byte/ms
          {2000, 500, "left 16m 38s"},    // 4 bytes/ms: exactly four times, kept
          {3000, 12000, "left 16m 37s"},  // 0.25 byte/ms: exactly a quarter, kept
          {5000, 1000, "left 3m 19s"}},   // 5 bytes/ms: five times the rate, taken
         "sticky rate");
  Expect(1000000,
         {{1000, 1000, "left 16m 39s"}, {5000, 1220, "left 4m 2s"}},  // 4.1 times faster: taken
         "faster");
  Expect(1000000,
         {{1000, 1000, "left 16m 39s"}, {2000, 8100, "left 1h 7m 21s"}},  // below a quarter: taken
         "slower");
  Expect(7200000, {{3600000, 3600000, "left 1h 0m 0s"}, {7200000, 7200000, "left 0s"}}, "hours");
}

// The figure is kept within a 64-bit count however slow the speed.
TEST(RemainingTimeEstimateTest, VerySlowSpeedGivesALargeFigure) {
  RemainingTime estimate(0x7FFFFFFF, "left", false);
  auto text = estimate.Update(1, 0xFFFFFFFF);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "left 2500000000000h 0m 0s");
}

}  // namespace
}  // namespace lorvane::setup
