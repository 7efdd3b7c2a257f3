#pragma once
// The splash's time, counted in steps of 10 ms per timer tick rather than measured.
#include <cstdint>
#include <optional>

namespace lorvane::setup {

class SplashClock {
 public:
  static constexpr int kStep = 10;  // milliseconds a tick adds
  static constexpr int kProgressScale = 1000;

  struct Tick {
    bool showBox = false;         // the first tick shows the preparing box
    std::optional<int> progress;  // the box's new progress position
    bool finished = false;        // the duration is reached: the splash ends with OK
  };

  // One timer tick. boxExists: the preparing box was created; duration in milliseconds.
  Tick Advance(bool boxExists, std::int32_t duration);
  int Elapsed() const { return elapsed_; }

 private:
  int elapsed_ = 0;
};

}  // namespace lorvane::setup
