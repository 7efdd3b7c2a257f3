#pragma once
// Work that runs on the user-interface thread changes controls, which only mark themselves for
// painting; the work lets the screen catch up when a display frame is due, so a loop over
// thousands of items paints as often as a screen can show it and no more often.
#include <chrono>

namespace lorvane::ui {

class DisplayRate {
 public:
  // About one frame of a 60 Hz display.
  static constexpr std::chrono::milliseconds kFrame{16};

  // True the first time and then once a frame has passed since it last said so.
  bool FrameDue() {
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && now - last_ < kFrame) return false;
    shown_ = true;
    last_ = now;
    return true;
  }

 private:
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace lorvane::ui
