#include "setup/install/RemainingTime.h"

#include <cmath>
#include <limits>

#include "platform/text/Gbk.h"

namespace lorvane::setup {

RemainingTime::RemainingTime(std::int64_t total, std::string label, bool chinese)
    : total_(total), label_(std::move(label)), chinese_(chinese) {}

// done / elapsed in double precision; with no time elapsed that is infinite for bytes done
// and not a number for none, as the floating-point division gives it.
double RemainingTime::Speed(std::int64_t done, std::uint32_t elapsedMs) {
  const double bytes = static_cast<double>(done);
  if (elapsedMs != 0) return bytes / static_cast<double>(elapsedMs);
  if (done == 0) return std::numeric_limits<double>::quiet_NaN();
  return done > 0 ? std::numeric_limits<double>::infinity()
                  : -std::numeric_limits<double>::infinity();
}

std::optional<std::string> RemainingTime::Update(std::int64_t done, std::uint32_t elapsedMs) {
  const double r = Speed(done, elapsedMs);
  if (!(rate_ > 0)) rate_ = r;
  const double ratio = r / rate_;
  // A ratio that is not a number fails the second test and resets the rate as well.
  if (ratio > 4 || !(ratio >= 0.25)) rate_ = r;
  if (!(rate_ > 0)) return std::nullopt;
  return Format(label_, SecondsLeft(done), chinese_);
}

// trunc((total - done) / rate) milliseconds in whole seconds. The quotient is kept within the
// range of a 64-bit count, so a very slow rate gives a large figure and never an overflow.
std::int64_t RemainingTime::SecondsLeft(std::int64_t done) const {
  const double ms = std::trunc(static_cast<double>(total_ - done) / rate_);
  constexpr double kLimit = 9.0e18;
  if (!(ms < kLimit)) return static_cast<std::int64_t>(kLimit) / 1000;
  if (!(ms > -kLimit)) return -static_cast<std::int64_t>(kLimit) / 1000;
  return static_cast<std::int64_t>(ms) / 1000;
}

std::string RemainingTime::Format(const std::string& label, std::int64_t seconds, bool chinese) {
  const auto n = [](std::int64_t v) { return std::to_string(v); };
  std::string text = label + " ";
  if (seconds < 60) {
    return text + n(seconds) + (chinese ? text::Sys("秒") : "s");
  }
  if (seconds < 3600) {
    return chinese ? text + n(seconds / 60) + text::Sys("分") + n(seconds % 60) + text::Sys("秒")
                   : text + n(seconds / 60) + "m " + n(seconds % 60) + "s";
  }
  const std::int64_t hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
  return chinese ? text + n(hours) + text::Sys("小时") + n(minutes) + text::Sys("分") + n(rest) +
                       text::Sys("秒")
                 : text + n(hours) + "h " + n(minutes) + "m " + n(rest) + "s";
}

}  // namespace lorvane::setup
