#include "setup/core/SplashClock.h"

namespace lorvane::setup {

SplashClock::Tick SplashClock::Advance(bool boxExists, std::int32_t duration) {
  Tick tick;
  tick.showBox = elapsed_ == 0 && boxExists;
  elapsed_ += kStep;
  if (boxExists && duration > 0) {
    // In 64 bits: a long splash must not overflow the product.
    tick.progress = static_cast<int>(std::int64_t{elapsed_} * kProgressScale / duration);
  }
  tick.finished = elapsed_ >= duration;
  return tick;
}

}  // namespace lorvane::setup
