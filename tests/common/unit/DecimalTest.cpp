/*
 * Runs ParseDecimal over a table of texts and the 32-bit values they must give. Leading whitespace
 * and one sign are accepted, reading stops at the first character that is not a digit, and text
 * with no usable digits gives 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "common/Decimal.h"

namespace lorvane {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A number too large for the type sticks at the nearer end, so 2147483648 gives 2147483647. The
// long rows of nines do not fit 64 bits either, so clamping only after a 64-bit sum would not be
// enough.
TEST(ParseDecimalTest, LenientDecimalsClampedToInt32) {
  const struct {
    std::string_view text;
    std::int32_t value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"42", 42},
      {"  \t\n42", 42},
      {"+7", 7},
      {"-13", -13},
      {"12abc", 12},
      {"12 34", 12},
      {"- 5", 0},  // the sign must touch the digits
      {"--5", 0},
      {"0x10", 0},
      {"007", 7},
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"4294967296", kMax},  // would wrap to 0
      {"-2147483648", kMin},
      {"-2147483649", kMin},
      {"99999999999999999999999999999999", kMax},
      {"-99999999999999999999999999999999", kMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace lorvane
