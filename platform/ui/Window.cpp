/*
 * Gives a Qt widget the manner of a Win32 window: ids for controls and timers, GBK texts, and
 * On... methods that subclasses fill in. The Window object and its widget have separate lives, so
 * State holds the link, and methods that need the widget check for it first and otherwise do
 * nothing or return an empty value. AttachWidget starts a life with clean state; DestroyWindow or
 * WidgetGone ends it and calls OnDestroy. A modal run goes through RunModalLoop until EndModalLoop
 * supplies the result.
 */
#include "platform/ui/Window.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <map>
#include <optional>

#include "platform/ui/Application.h"
#include "platform/ui/Automation.h"
#include "platform/ui/DriveListWidget.h"
#include "platform/ui/FolderListChoice.h"
#include "platform/ui/FolderListWidget.h"
#include "platform/ui/Font.h"
#include "platform/ui/Icon.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowWidget.h"

namespace lorvane::ui {

Window::Window() : state_(std::make_unique<State>()) {}

// OnDestroy is not called from here: the derived part of the object is already gone, so the call
// could reach only the empty version in this class.
Window::~Window() {
  if (state_->widget) {
    state_->widget->Detach();
    ReleaseWidget();
  }
}

bool Window::IsWindow() const { return state_->widget != nullptr; }

QWidget* Window::Widget() const { return state_->widget.data(); }
WindowWidget* Window::GetWindowWidget() const { return state_->widget.data(); }

// Forgets everything tied to an earlier widget. Clearing endRequested matters for modal use, since
// RunModalLoop would otherwise return the previous result without showing the window.
void Window::AttachWidget(WindowWidget* widget) {
  state_->widget = widget;
  state_->controls.clear();
  state_->timers.clear();
  state_->lastSize.reset();
  state_->lastPos.reset();
  state_->endRequested = false;
}

void Window::ReleaseWidget() {
  WindowWidget* widget = state_->widget.data();
  if (!widget) return;
  for (const auto& [id, qtId] : state_->timers) widget->killTimer(qtId);
  state_->timers.clear();
  // The link is cut before hide(), so anything that runs during the hiding already finds no window
  // here.
  state_->widget = nullptr;
  state_->controls.clear();
  widget->Detach();
  widget->hide();
  // Deletion waits for the event loop, because this may run inside one of the widget's own event
  // handlers.
  widget->deleteLater();
}

// A second call does nothing, as the widget is gone by then. OnDestroy runs after the release, so
// an override finds IsWindow() false and can no longer read its controls.
void Window::DestroyWindow() {
  if (!state_->widget) return;
  if (state_->modalLoop) EndModalLoop(-1);
  ReleaseWidget();
  OnDestroy();
  if (auto* app = Application::Current(); app && app->MainWindow() == this) PostQuitMessage(0);
}

// The counterpart of DestroyWindow for a widget that goes away by itself: it is not touched, only
// forgotten. Its timers need no killTimer, since Qt ends them with the object that started them.
void Window::WidgetGone() {
  state_->widget = nullptr;
  state_->controls.clear();
  state_->timers.clear();
  if (state_->modalLoop) EndModalLoop(-1);
  OnDestroy();
  if (auto* app = Application::Current(); app && app->MainWindow() == this) PostQuitMessage(0);
}

void Window::SetWindowText(std::string_view gbk) {
  if (auto* w = Widget()) w->setWindowTitle(FromGbk(gbk));
}

std::string Window::GetWindowText() const {
  auto* w = Widget();
  return w ? ToGbk(w->windowTitle()) : std::string();
}

Rect Window::GetWindowRect() const {
  auto* w = Widget();
  if (!w) return {};
  // Qt's isWindow() means top-level, not existing as IsWindow() does here. A top-level window is
  // measured with its frame, a child by its own area in screen coordinates.
  if (w->isWindow()) {
    QRect r = w->frameGeometry();
    return Rect::FromSize(r.x(), r.y(), r.width(), r.height());
  }
  QPoint origin = w->mapToGlobal(QPoint(0, 0));
  return Rect::FromSize(origin.x(), origin.y(), w->width(), w->height());
}

Rect Window::GetClientRect() const {
  auto* w = Widget();
  return w ? Rect{0, 0, w->width(), w->height()} : Rect{};
}

Point Window::ClientToScreen(Point p) const {
  auto* w = Widget();
  if (!w) return p;
  QPoint g = w->mapToGlobal(QPoint(p.x, p.y));
  return {g.x(), g.y()};
}

Rect Window::ScreenToClient(const Rect& r) const {
  auto* w = Widget();
  if (!w) return r;
  // Only the corner is converted and the size carried over. With the client area at (100, 50), the
  // rectangle 110, 70, 160, 90 becomes 10, 20, 60, 40.
  QPoint tl = w->mapFromGlobal(QPoint(r.left, r.top));
  return Rect::FromSize(tl.x(), tl.y(), r.Width(), r.Height());
}

// For a top-level window cx and cy include the frame, which is subtracted to get the client size.
// With a frame adding 16 by 39, a request for 400 by 300 gives a client area of 384 by 261.
void Window::MoveWindow(int x, int y, int cx, int cy) {
  WindowWidget* w = GetWindowWidget();
  if (!w) return;
  QSize frameExtra = w->isWindow() ? w->frameGeometry().size() - w->size() : QSize();
  w->move(x, y);
  w->SetClientSize(
      QSize(std::max(0, cx - frameExtra.width()), std::max(0, cy - frameExtra.height())));
}

void Window::SetPosition(int x, int y) {
  if (auto* w = Widget()) w->move(x, y);
}

// Centres the frame, not the client area: 400 by 300 on a 1920 by 1080 screen goes to (760, 390).
void Window::CentreOnScreen() {
  if (!Widget()) return;
  Rect r = GetWindowRect();
  SetPosition((ScreenWidth() - r.Width()) / 2, (ScreenHeight() - r.Height()) / 2);
}

void Window::SetSize(int cx, int cy) {
  Rect r = GetWindowRect();
  MoveWindow(r.left, r.top, cx, cy);
}

void Window::ShowWindow(bool show) {
  WindowWidget* w = GetWindowWidget();
  if (!w || w->WaitForOwner(show)) return;
  w->setVisible(show);
  if (!show || !w->isWindow()) return;
  // SW_SHOW: the window comes up in front and active, unless it never takes the focus.
  w->RaiseWithOwned();
  if (!w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) w->activateWindow();
}

bool Window::IsWindowVisible() const {
  auto* w = Widget();
  return w && w->isVisible();
}

void Window::EnableWindow(bool enable) {
  if (auto* w = Widget()) w->setEnabled(enable);
}

// Unlike ShowWindow this asks for activation even if SetNoActivate was used.
void Window::SetActiveWindow() {
  WindowWidget* w = GetWindowWidget();
  if (!w) return;
  w->RaiseWithOwned();
  w->activateWindow();
}

namespace {

// A window that exists gets the flag through its native window, as SetWindowPos and
// SetWindowLong change a live window: no hiding, no new window, same place.
void ChangeFlag(QWidget* w, Qt::WindowType flag, bool on) {
  if (!w || !w->isWindow() || w->windowFlags().testFlag(flag) == on) return;
  QWindow* native = w->windowHandle();
  // Before the native window exists, the widget's flags are enough, since it will be created with
  // them.
  if (!native) {
    w->setWindowFlag(flag, on);
    return;
  }
  Qt::WindowFlags flags = w->windowFlags();
  flags.setFlag(flag, on);
  // Both records must change: this one updates what windowFlags() reports, which the test at the
  // top relies on, and the next applies the flag to the live window. setWindowFlag would hide a
  // visible window.
  w->overrideWindowFlags(flags);
  native->setFlags(flags);
}

}  // namespace

void Window::SetTopMost(bool topMost) { ChangeFlag(Widget(), Qt::WindowStaysOnTopHint, topMost); }

void Window::RemoveCaption() { ChangeFlag(Widget(), Qt::FramelessWindowHint, true); }

void Window::AddMinimizeBox() { ChangeFlag(Widget(), Qt::WindowMinimizeButtonHint, true); }

void Window::SetNoActivate() { ChangeFlag(Widget(), Qt::WindowDoesNotAcceptFocus, true); }

void Window::SetIcon(const Icon& icon, bool) {
  if (auto* w = Widget()) w->setWindowIcon(icon.ToQIcon());
}

void Window::SetFont(const Font& font) {
  if (auto* w = Widget()) w->setFont(font.ToQFont());
}

bool Window::IsIconic() const {
  auto* w = Widget();
  return w && w->isMinimized();
}

void Window::SetBackgroundColor(ColorRef color) {
  auto* w = Widget();
  if (!w) return;
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  w->setPalette(palette);
  // Makes Qt paint the palette colour before the paint event; a child widget would otherwise let
  // its parent's background show through.
  w->setAutoFillBackground(true);
}

void Window::Invalidate() {
  if (auto* w = Widget()) w->update();
}

void Window::SetTimer(unsigned id, unsigned ms) {
  auto* w = Widget();
  if (!w) return;
  // Setting an id again replaces its timer. Without this the old Qt timer would run on with its
  // number lost, and KillTimer could not reach it.
  KillTimer(id);
  state_->timers[id] = w->startTimer(static_cast<int>(ms), Qt::PreciseTimer);
}

void Window::KillTimer(unsigned id) {
  auto it = state_->timers.find(id);
  if (it == state_->timers.end()) return;
  if (auto* w = Widget()) w->killTimer(it->second);
  state_->timers.erase(it);
}

// Translates Qt's timer number back to the program's id; a number no longer in the map is ignored.
void Window::DispatchTimer(int qtId) {
  for (const auto& [id, q] : state_->timers)
    if (q == qtId) {
      OnTimer(id);
      // Leaves at once because OnTimer may call SetTimer or KillTimer, which change the map being
      // walked.
      return;
    }
}

void Window::Post(std::function<void()> call) {
  // The context bounds the life of the call: if the widget is destroyed first, the call is
  // dropped. With no widget the application object takes that part.
  QObject* context = Widget() ? static_cast<QObject*>(Widget()) : qApp;
  QTimer::singleShot(0, context, std::move(call));
}

void Window::SetDlgItemText(int id, std::string_view gbk) { GetDlgItem(id).SetText(gbk); }
std::string Window::GetDlgItemText(int id) const { return GetDlgItem(id).GetText(); }
void Window::CheckDlgButton(int id, int state) { GetDlgItem(id).SetCheck(state); }
int Window::IsDlgButtonChecked(int id) const { return GetDlgItem(id).GetCheck(); }

void Window::RegisterControl(int id, QWidget* control) {
  control->setProperty(kControlIdProperty, id);
  // IDC_STATIC is shared by many labels, so it cannot identify one and stays out of the map. For
  // other ids a later control replaces an earlier one with the same id.
  if (id != IDC_STATIC) state_->controls[id] = control;
  if (auto* w = GetWindowWidget()) w->WatchInput(control);
}

// The window's widget is the context of the Qt connections, so they end with it. The codes alone
// do not tell controls apart, as LBN_SELCHANGE and CBN_SELCHANGE are both 1; OnNotify needs the id
// too.
void Window::ConnectNotifications(QWidget* w, int id) {
  QWidget* window = Widget();
  auto notify = [this, id](int code) { return [this, id, code] { OnNotify(id, code); }; };
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    QObject::connect(list, &QListWidget::currentRowChanged, window, notify(LBN_SELCHANGE));
    QObject::connect(list, &QListWidget::itemDoubleClicked, window, notify(LBN_DBLCLK));
  } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
    QObject::connect(line, &QLineEdit::textChanged, window, notify(EN_CHANGE));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    QObject::connect(plain, &QPlainTextEdit::textChanged, window, notify(EN_CHANGE));
  } else if (auto* drives = dynamic_cast<DriveListWidget*>(w)) {
    drives->OnDriveChange(notify(CBN_SELCHANGE));
  } else if (auto* folders = dynamic_cast<FolderListWidget*>(w)) {
    folders->OnPathChange(notify(FLN_CHANGE));
    Automation::Instance().SetChooser(
        window, [window](const std::string& path) { return ChooseInFolderLists(window, path); });
  }
}

QWidget* Window::FindControl(int id) const {
  auto it = state_->controls.find(id);
  return it == state_->controls.end() ? nullptr : it->second.data();
}

int Window::RunModalLoop() {
  WindowWidget* w = GetWindowWidget();
  if (!w) return -1;
  // EndModalLoop may come before the loop starts, for instance while the dialog is being set up.
  // The window is then not shown here and the stored result is returned at once.
  if (!state_->endRequested) {
    QEventLoop loop;
    // Points to a local object, so it is cleared as soon as exec returns.
    state_->modalLoop = &loop;
    // As a modal dialog disables its owner: a window without one blocks nothing, and a window
    // manager keeps it where a normal window goes, below the windows it owns.
    w->setWindowModality(w->parentWidget() ? Qt::WindowModal : Qt::NonModal);
    w->show();
    w->RaiseWithOwned();
    w->activateWindow();
    Automation::Instance().PushModal(w);
    loop.exec(QEventLoop::DialogExec);
    Automation::Instance().PopModal(w);
    state_->modalLoop = nullptr;
    // The owner is active again, as when a modal dialog ends; without a window manager
    // nobody else would give it the focus back.
    if (QWidget* owner = w->parentWidget(); owner && owner->window()->isVisible())
      owner->window()->activateWindow();
  }
  int result = state_->modalResult;
  // If the window was destroyed during the loop, the title logged is empty.
  Automation::Instance().LogEnd(GetWindowText(), result);
  return result;
}

// Neither hides nor destroys the window. Until the loop has returned, a later call overwrites the
// result, including the -1 from DestroyWindow.
void Window::EndModalLoop(int result) {
  state_->modalResult = result;
  state_->endRequested = true;
  if (state_->modalLoop) state_->modalLoop->exit(result);
}

bool Window::InModalLoop() const { return state_->modalLoop != nullptr; }

void Window::NoteGeometry(bool resized) {
  auto* w = Widget();
  if (!w) return;
  if (resized) {
    QSize size = w->size();
    // Repeated events with the same size are swallowed. The first one after AttachWidget gets
    // through, because lastSize is empty then.
    if (state_->lastSize == size) return;
    state_->lastSize = size;
    OnSize(size.width(), size.height());
  } else {
    QPoint pos = w->isWindow() ? w->frameGeometry().topLeft() : w->pos();
    if (state_->lastPos == pos) return;
    // Stored before the handler runs, so a move made inside OnMove is compared with the current
    // position.
    state_->lastPos = pos;
    OnMove(pos.x(), pos.y());
  }
}

void Window::OnTimer(unsigned) {}
void Window::OnPaint(Painter&) {}
void Window::OnSize(int, int) {}
void Window::OnMove(int, int) {}
void Window::OnCommand(int) {}
void Window::OnNotify(int, int) {}
bool Window::PreTranslateInput() { return false; }
void Window::OnDestroy() {}

// Closing acts like pressing Cancel: a disabled Cancel button blocks it, while a window without
// one still gets the command. Nothing is destroyed here; that is left to OnCommand.
void Window::OnClose() {
  Control cancel = GetDlgItem(IDCANCEL);
  if (cancel && !cancel.IsEnabled()) return;
  OnCommand(IDCANCEL);
}

}  // namespace lorvane::ui
