/*
 * Plays a script on the program's own windows and writes an event log. Start reads the
 * environment, LoadScript fills a queue, and a chain of single-shot timers calls Tick, which takes
 * at most one line from the queue each time and hands it to WaitDone or PlayLine; these reach the
 * controls through AutomationTarget. Shows, pages, messages and ends that are logged push back the
 * idle clock that Tick checks. PushModal and PopModal must frame the life of a modal window, since
 * ActiveWindow takes the top of that stack as the place to play.
 */
#include "platform/ui/Automation.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/ui/AutomationTarget.h"
#include "platform/ui/EditLimit.h"
#include "platform/ui/Window.h"

namespace lorvane::ui {

namespace {

constexpr int kTickMs = 40;
constexpr std::int64_t kIdleLimitMs = 30000;
constexpr std::int64_t kWaitLimitMs = 30000;
// A tick this late means the program was busy, not idle.
constexpr std::int64_t kBusyGapMs = 1000;
constexpr std::size_t kMaxScriptBytes = 1 << 20;
constexpr std::size_t kMaxLineBytes = 4096;

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

// "verb rest": the verb and what follows the first blank.
std::pair<std::string, std::string> SplitVerb(const std::string& line) {
  // Only the first blank splits: "type 1001 a b" gives "type" and "1001 a b", and "close" gives an
  // empty rest.
  std::size_t blank = line.find(' ');
  if (blank == std::string::npos) return {line, {}};
  return {line.substr(0, blank), line.substr(blank + 1)};
}

}  // namespace

Automation& Automation::Instance() {
  static Automation automation;
  return automation;
}

// Works byte by byte: in UTF-8 the bytes of a non-ASCII character are all 0x80 or above, so none
// is taken for a quote or backslash.
std::string Automation::Quote(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      default:
        out += c;
        break;
    }
  }
  return out + "\"";
}

void Automation::Start() {
  if (started_) return;
  started_ = true;
  // The log opens before the script is read, so that a script that cannot be loaded still leaves
  // its "fail" line there.
  if (const char* log = std::getenv("LORVANE_UI_LOG"); log && *log)
    log_.open(log, std::ios::out | std::ios::app | std::ios::binary);
  const char* script = std::getenv("LORVANE_UI_SCRIPT");
  if (!script || !*script) return;
  scripted_ = true;
  LoadScript(script);
  lastTick_ = idleSince_ = NowMs();
  ScheduleTick();
}

void Automation::LoadScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("script: cannot read " + path);
  // One byte more than the limit is asked for, so a full buffer after the read shows that the file
  // is too large.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) Fail("script: larger than 1 MiB");
  std::istringstream lines(text);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    if (raw.size() > kMaxLineBytes) Fail("script line " + std::to_string(number) + ": too long");
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    lines_.push_back({number, line});
  }
}

void Automation::WriteLine(const std::string& utf8) {
  if (!log_.is_open()) return;
  log_ << utf8 << '\n';
  // Fail leaves through _exit, which does not flush this stream, so a line has to reach the file
  // at once.
  log_.flush();
}

void Automation::NoteActivity() { idleSince_ = NowMs(); }

void Automation::LogShow(std::string_view captionGbk) {
  NoteActivity();
  // Converted first, quoted second: the second byte of a GBK character can be 0x5C, which Quote
  // would take for a backslash.
  WriteLine("show " + Quote(text::GbkToUtf8(captionGbk)));
}

void Automation::LogPage(int page) {
  NoteActivity();
  WriteLine("page " + std::to_string(page));
}

void Automation::LogMessage(std::string_view captionGbk, std::string_view textGbk) {
  NoteActivity();
  WriteLine("message " + Quote(text::GbkToUtf8(captionGbk)) + " " +
            Quote(text::GbkToUtf8(textGbk)));
}

void Automation::LogEnd(std::string_view captionGbk, int result) {
  NoteActivity();
  WriteLine("end " + Quote(text::GbkToUtf8(captionGbk)) + " " + std::to_string(result));
}

void Automation::LogExit(int status) { WriteLine("exit " + std::to_string(status)); }

// _exit runs no destructors or exit handlers, so the process ends even from inside nested modal
// loops; what stdio still holds is flushed by hand just before.
void Automation::Fail(const std::string& reasonUtf8) {
  WriteLine("fail " + reasonUtf8);
  WriteLine("exit 3");
  std::cerr << "automation: " << reasonUtf8 << std::endl;
  std::fflush(nullptr);
  _exit(3);
}

void Automation::PushModal(QWidget* window) { modals_.push_back(window); }

void Automation::PopModal(QWidget* window) { std::erase(modals_, window); }

QWidget* Automation::ActiveWindow() const {
  if (!modals_.empty()) return modals_.back();
  const Application* app = Application::Current();
  return app && app->MainWindow() ? app->MainWindow()->Widget() : nullptr;
}

void Automation::SetChooser(QWidget* window, Chooser chooser) {
  choosers_[window] = std::move(chooser);
}

void Automation::RemoveChooser(QWidget* window) { choosers_.erase(window); }

// One timer shot per tick: a line that opens a modal window runs a nested loop, in which the
// next shot plays the next line.
void Automation::ScheduleTick() {
  QTimer::singleShot(kTickMs, qApp, [this] { Tick(); });
}

void Automation::Tick() {
  // Has to come first: PlayLine may not return until a dialog closes, and the lines for that
  // dialog need ticks meanwhile.
  ScheduleTick();
  std::int64_t now = NowMs();
  if (now - lastTick_ > kBusyGapMs) NoteActivity();
  lastTick_ = now;
  if (lines_.empty()) {
    if (now - idleSince_ > kIdleLimitMs) Fail("idle");
    return;
  }
  // A copy, because the line leaves the queue before it is played and nested ticks may remove
  // more.
  ScriptLine line = lines_.front();
  QWidget* window = ActiveWindow();
  if (!window) {
    // Lines wait for a window to play on, as long as a wait would.
    if (waitSince_ < 0) waitSince_ = now;
    if (now - waitSince_ > kWaitLimitMs) Fail(line.text + ": no active window");
    return;
  }
  // settled_ turns null when its window is destroyed, so a new window at the same address still
  // gets its tick.
  if (window != settled_) {
    settled_ = window;
    return;
  }
  if (SplitVerb(line.text).first == "wait") {
    if (!WaitDone(line)) return;
    lines_.pop_front();
    NoteActivity();
    return;
  }
  waitSince_ = -1;
  // Taken off before playing, or a tick in a nested loop would play the same line again.
  lines_.pop_front();
  PlayLine(line);
  NoteActivity();
}

bool Automation::WaitDone(const ScriptLine& line) {
  std::int64_t now = NowMs();
  // -1 means that no wait is running; the first call starts the clock and later ticks measure from
  // it.
  if (waitSince_ < 0) waitSince_ = now;
  AutomationTarget target(ActiveWindow());
  if (target.ReadyControl(SplitVerb(line.text).second)) {
    waitSince_ = -1;
    return true;
  }
  if (now - waitSince_ > kWaitLimitMs) Fail(line.text + ": timed out");
  return false;
}

void Automation::PlayLine(const ScriptLine& line) {
  auto [verb, rest] = SplitVerb(line.text);
  QWidget* window = ActiveWindow();
  AutomationTarget target(window);
  // Starts as success, which is what "close" leaves in it.
  Result<> done;
  if (verb == "click")
    done = target.Click(rest);
  else if (verb == "check")
    done = target.SetCheck(rest, true);
  else if (verb == "uncheck")
    done = target.SetCheck(rest, false);
  else if (verb == "type")
    done = target.Type(rest);
  else if (verb == "close")
    window->close();
  else if (verb == "shot")
    done = target.Shot(rest);
  else if (verb == "choose") {
    auto it = choosers_.find(window);
    auto path = text::TryUtf8ToGbk(rest);
    if (it == choosers_.end())
      done = Failed("no folder browser or open-file dialog is open");
    else if (!path)
      done = Failed("the path has no GBK form");
    else
      done = it->second(*path);
  } else {
    done = Failed("unknown command");
  }
  if (!done) Fail(line.text + ": " + done.error().reason);
}

}  // namespace lorvane::ui
