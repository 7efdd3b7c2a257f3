#pragma once
// What a Window keeps about its window (behind the Window's pimpl).
#include <QEventLoop>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <map>
#include <optional>

#include "platform/ui/Window.h"
#include "platform/ui/WindowWidget.h"

namespace lorvane::ui {

// Dynamic property of control widgets holding their id.
inline constexpr const char* kControlIdProperty = "lorvaneId";
// Dynamic property of the named controls of forms: the name (ASCII bytes).
inline constexpr const char* kControlNameProperty = "lorvaneName";
// Dynamic property of static texts: the GBK text as set.
inline constexpr const char* kTextProperty = "lorvaneText";
// Dynamic property of the default push button of a window.
inline constexpr const char* kDefaultButtonProperty = "lorvaneDefault";
// Dynamic property of radio buttons: their group (radio buttons of one group exclude each
// other when clicked).
inline constexpr const char* kRadioGroupProperty = "lorvaneGroup";

struct Window::State {
  QPointer<WindowWidget> widget;
  std::map<int, QPointer<QWidget>> controls;
  std::map<unsigned, int> timers;  // id given to SetTimer -> Qt timer id
  std::optional<QSize> lastSize;
  std::optional<QPoint> lastPos;
  QEventLoop* modalLoop = nullptr;
  int modalResult = 0;
  bool endRequested = false;
};

}  // namespace lorvane::ui
