/*
 * Turns the Qt events of one widget into calls on the Window it belongs to, and lets that Window
 * swallow mouse and keyboard input before Qt delivers it. Widget and Window may end in either
 * order: owner_ becomes null when the Window detaches or this widget dies, so the event handlers
 * test it before use. Showing a window also queues work for the next pass of the event loop,
 * namely reporting the geometry and bringing up owned windows that were waiting.
 */
#include "platform/ui/WindowWidget.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/Automation.h"
#include "platform/ui/Painter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ScreenColormap.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowState.h"

namespace lorvane::ui {

WindowWidget::WindowWidget(Window* owner, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), owner_(owner) {
  // The widget filters itself too, so input aimed at its bare area takes the same path through
  // eventFilter as input of the controls given to WatchInput.
  installEventFilter(this);
}

WindowWidget::~WindowWidget() {
  Automation::Instance().PopModal(this);
  Automation::Instance().RemoveChooser(this);
  if (Window* owner = owner_) {
    // Cleared before the call, so an event that arrives while WidgetGone runs finds no owner.
    // After Detach the whole block is skipped.
    owner_ = nullptr;
    owner->WidgetGone();
  }
}

void WindowWidget::WatchInput(QWidget* control) { control->installEventFilter(this); }

void WindowWidget::SetSizable(bool sizable) {
  sizable_ = sizable;
  if (sizable) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else if (isWindow()) {
    // Freezes the current size as both minimum and maximum. A widget embedded in another one is
    // left alone, so its parent can still size it.
    setFixedSize(size());
  }
}

void WindowWidget::SetClientSize(QSize size) {
  // A fixed window has to be given a new fixed size: with 300 x 200 fixed, resize(400, 300) would
  // be clamped back to 300 x 200.
  if (isWindow() && !sizable_)
    setFixedSize(size);
  else
    resize(size);
}

bool WindowWidget::WaitForOwner(bool show) {
  QWidget* owner = isWindow() && parentWidget() ? parentWidget()->window() : nullptr;
  // Worked out afresh on each call, so hiding the window also cancels an earlier wait.
  waitsForOwner_ = show && owner && !owner->isVisible();
  return waitsForOwner_;
}

void WindowWidget::RaiseWithOwned() {
  raise();
  // findChildren goes depth first, an owner before the windows it owns.
  for (QWidget* child : findChildren<QWidget*>())
    if (child->isWindow() && child->isVisible()) child->raise();
}

void WindowWidget::paintEvent(QPaintEvent*) {
  if (!owner_) return;
  QPainter qp(this);
  Painter painter(qp);
  owner_->OnPaint(painter);
}

void WindowWidget::timerEvent(QTimerEvent* event) {
  if (owner_) owner_->DispatchTimer(event->timerId());
}

void WindowWidget::resizeEvent(QResizeEvent*) {
  if (owner_) owner_->NoteGeometry(true);
}

void WindowWidget::moveEvent(QMoveEvent*) {
  if (owner_) owner_->NoteGeometry(false);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The window decides: a dialog turns the close box into IDCANCEL.
  event->ignore();
  if (owner_) owner_->OnClose();
}

void WindowWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window exists now and is not mapped yet.
  if (isWindow() && !event->spontaneous()) UseScreenColormap(this);
  // The frame is known only once the window is up; its position may have moved with it.
  QTimer::singleShot(0, this, [this] {
    // The Window may have let go between the show event and this call. If the widget itself is
    // deleted first, Qt drops the call, because the widget is the timer's context object.
    if (!owner_) return;
    owner_->NoteGeometry(false);
    owner_->NoteGeometry(true);
  });
  // Spontaneous show events come from the window system, for instance on restoring a minimised
  // window, and are not logged as a new show.
  if (!event->spontaneous() && isWindow() && !quietShow_)
    Automation::Instance().LogShow(ToGbk(windowTitle()));
  // Owned windows that waited for this one follow once it is up.
  if (isWindow() && !event->spontaneous())
    QTimer::singleShot(0, this, [this] {
      for (QWidget* child : findChildren<QWidget*>()) {
        // WindowWidget has no Q_OBJECT macro, so qobject_cast cannot pick it out and dynamic_cast
        // is needed.
        auto* owned = child->isWindow() ? dynamic_cast<WindowWidget*>(child) : nullptr;
        // Visibility is tested again because this window may have been hidden since the event; its
        // owned windows then go on waiting.
        if (owned && owned->waitsForOwner_ && owned->Owner() && isVisible())
          owned->Owner()->ShowWindow(true);
      }
    });
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  // An embedded widget leaves Esc and Enter to the base class, which ignores the key so that it
  // travels up to the parent.
  if (!owner_ || !isWindow()) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    owner_->OnClose();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    PressDefaultButton();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Enter presses the focused push button, else the window's default push button.
void WindowWidget::PressDefaultButton() {
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled()) {
    focused->click();
    return;
  }
  // Reached also when the focused button is disabled. The first default button that is visible and
  // enabled wins; without one, Enter does nothing.
  for (auto* button : findChildren<QPushButton*>()) {
    if (button->property(kDefaultButtonProperty).toBool() && button->isVisible() &&
        button->isEnabled()) {
      button->click();
      return;
    }
  }
}

bool WindowWidget::IsInput(const QEvent* event) const {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    default:
      return false;
  }
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  // The order matters: PreTranslateInput can have side effects, such as activating another window,
  // so it is asked for input events only.
  if (owner_ && IsInput(event) && owner_->PreTranslateInput()) return true;
  return QWidget::eventFilter(watched, event);
}

}  // namespace lorvane::ui
