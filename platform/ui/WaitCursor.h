#pragma once
// The hourglass over every window of the program while an object of this class lives
// (Screen.MousePointer = vbHourglass), for work that holds the user-interface thread.
namespace lorvane::ui {

class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  // True while some WaitCursor lives.
  static bool Showing();
};

}  // namespace lorvane::ui
