#pragma once
// Views for the engine's tests: record every call in order as a line of UTF-8 text, make the
// pauses instant and serve tick counts from a list.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/FileException.h"
#include "platform/text/Gbk.h"
#include "setup/install/InstallView.h"
#include "setup/pages/FinishSteps.h"

namespace lorvane::test {

class RecordingInstallView : public setup::InstallView {
 public:
  void SetCopyingLine(std::string_view text) override { Add("copying " + Utf8(text)); }
  void SetRemainingTimeLine(std::string_view text) override { Add("remaining " + Utf8(text)); }
  void SetProgress(int position) override { Add("progress " + std::to_string(position)); }
  void StopAnimation() override { Add("stop animation"); }
  void ShowMessage(std::string_view caption, std::string_view text) override {
    Add("message " + Utf8(caption) + " | " + Utf8(text));
  }
  void Wait(std::uint32_t milliseconds) override { Add("wait " + std::to_string(milliseconds)); }
  // The next of ticks; the last one again once they run out (0 for none).
  std::uint32_t TickCount() override {
    if (ticks.size() > 1) {
      const std::uint32_t now = ticks.front();
      ticks.pop_front();
      return now;
    }
    return ticks.empty() ? 0 : ticks.front();
  }
  void Repaint() override { Add("repaint"); }
  void ShowNow() override { Add("show now"); }
  void ShowFinishPage() override { Add("finish page"); }

  std::deque<std::uint32_t> ticks;
  std::vector<std::string> calls;

 private:
  static std::string Utf8(std::string_view gbk) { return text::GbkToUtf8(gbk); }
  void Add(std::string call) { calls.push_back(std::move(call)); }
};

class RecordingFinishView : public setup::FinishView {
 public:
  void ShowMessage(std::string_view caption, std::string_view text) override {
    messages.push_back(text::GbkToUtf8(caption) + " | " + text::GbkToUtf8(text));
  }
  void ShowFileError(const fs::FileException& error) override { fileErrors.push_back(error); }

  std::vector<std::string> messages;
  std::vector<fs::FileException> fileErrors;
};

}  // namespace lorvane::test
