#pragma once
// The copying page's estimate of the time left: a placing speed that sticks to an earlier
// value until the overall average moves away from it by more than a factor of four, and the
// text that shows what is left at that speed.
#include <cstdint>
#include <optional>
#include <string>

namespace lorvane::setup {

class RemainingTime {
 public:
  // total: bytes of the whole install; label: the remaining-time label (GBK).
  RemainingTime(std::int64_t total, std::string label, bool chinese);

  // Takes the bytes done after elapsedMs milliseconds (a difference of 32-bit tick counts) and
  // returns the remaining-time text, or nothing while there is no positive speed yet.
  std::optional<std::string> Update(std::int64_t done, std::uint32_t elapsedMs);

  // Bytes per millisecond; 0 until the first update, possibly infinite or not a number.
  double Rate() const { return rate_; }

  // "<label> <s>秒", "<label> <m>分<s>秒", "<label> <h>小时<m>分<s>秒" or their English forms.
  static std::string Format(const std::string& label, std::int64_t seconds, bool chinese);

 private:
  static double Speed(std::int64_t done, std::uint32_t elapsedMs);
  std::int64_t SecondsLeft(std::int64_t done) const;

  std::int64_t total_;
  std::string label_;
  bool chinese_;
  double rate_ = 0.0;
};

}  // namespace lorvane::setup
