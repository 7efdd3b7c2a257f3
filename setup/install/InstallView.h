#pragma once
// What the install worker shows while it runs: the copying page as the worker sees it. The
// page implements it over its controls; tests implement it to record and to drive the clock.
#include <cstdint>
#include <string_view>

namespace lorvane::setup {

class InstallView {
 public:
  virtual ~InstallView() = default;

  // Static 1025: what is being done.
  virtual void SetCopyingLine(std::string_view text) = 0;
  // Static 1026: the time left. The worker calls it only when the text changes.
  virtual void SetRemainingTimeLine(std::string_view text) = 0;
  // Progress bar 1002, position 0 to 1000.
  virtual void SetProgress(int position) = 0;
  // Plays the animation from frame 1000 to 1000 once, which stops it.
  virtual void StopAnimation() = 0;
  // A message box owned by the page with an OK button.
  virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;
  // A blocking pause of the user-interface thread.
  virtual void Wait(std::uint32_t milliseconds) = 0;
  // The system's millisecond tick count.
  virtual std::uint32_t TickCount() = 0;
  // Lets the page show what was set after an entry is placed, as often as a display can.
  virtual void Repaint() = 0;
  // Paints what was set, before the thread blocks on something other than a pause.
  virtual void ShowNow() = 0;
  // Moves the sheet to its fifth page (index 4), the finish page.
  virtual void ShowFinishPage() = 0;
};

}  // namespace lorvane::setup
