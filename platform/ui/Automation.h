#pragma once
// Automation for tests and screenshots. LORVANE_UI_SCRIPT names a script whose lines are
// played one at a time, each when the program is idle, on the active window (the top modal
// window, else the main window):
//   click ID | check ID | uncheck ID | type ID TEXT | choose WINPATH | wait ID | close |
//   shot FILE            (UTF-8; "#" starts a comment; blank lines are skipped)
// On a form (Form.h) a control is also named by its name: "click Vostal_OK", "wait NAME".
// A shot is the active window as a user sees it, with the windows it owns (AutomationShot).
// LORVANE_UI_LOG names a file that gets one line per event a user would see (UTF-8, flushed
// per line, texts with \r \n \\ \" escaped):
//   show "<caption>" | page N | message "<caption>" "<text>" | end "<caption>" ID |
//   fail <reason> | exit STATUS
// A window that has just become the active one gets one tick to settle (its first timers and
// posted calls run) before a line plays on it.
// A line that cannot be played logs "fail <reason>" and ends the program with status 3; so does
// a program left idle for 30 s after the last line ("fail idle").
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace lorvane::ui {

class Window;

class Automation {
 public:
  static Automation& Instance();

  // Reads the environment; needs the QApplication. Safe to call once per process.
  void Start();
  bool Scripted() const { return scripted_; }

  // Events. Texts are GBK.
  void LogShow(std::string_view captionGbk);
  void LogPage(int page);
  void LogMessage(std::string_view captionGbk, std::string_view textGbk);
  void LogEnd(std::string_view captionGbk, int result);
  void LogExit(int status);
  // Logs "fail <reason>" and ends the process with status 3.
  [[noreturn]] void Fail(const std::string& reasonUtf8);

  // Modal windows, innermost last.
  void PushModal(QWidget* window);
  void PopModal(QWidget* window);
  QWidget* ActiveWindow() const;

  // A browser window takes "choose WINPATH" through this call: the GBK path in, why it could
  // not be chosen out.
  using Chooser = std::function<Result<>(const std::string& pathGbk)>;
  void SetChooser(QWidget* window, Chooser chooser);
  void RemoveChooser(QWidget* window);

  // Text as the log writes it: UTF-8 in quotes with \r \n \\ \" escaped.
  static std::string Quote(std::string_view utf8);

 private:
  Automation() = default;
  struct ScriptLine {
    int number;
    std::string text;  // UTF-8
  };

  void WriteLine(const std::string& utf8);
  void LoadScript(const std::string& path);
  void ScheduleTick();
  void Tick();
  bool WaitDone(const ScriptLine& line);
  void PlayLine(const ScriptLine& line);
  void NoteActivity();

  bool started_ = false;
  bool scripted_ = false;
  std::ofstream log_;
  std::deque<ScriptLine> lines_;
  std::vector<QWidget*> modals_;
  std::map<QWidget*, Chooser> choosers_;
  QPointer<QWidget> settled_;  // the active window as the last tick saw it
  std::int64_t idleSince_ = 0;
  std::int64_t lastTick_ = 0;
  std::int64_t waitSince_ = -1;
};

}  // namespace lorvane::ui
