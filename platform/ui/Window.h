#pragma once
// A top-level window of the programs (dialog, property sheet, message box, browser): the
// object lives apart from its window, which exists from creation until DestroyWindow (or the
// end of a modal run). Texts are GBK; geometry is in pixels, window rectangles in screen
// coordinates, control rectangles in the client coordinates of their window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Control.h"
#include "platform/ui/WinDefs.h"

class QWidget;

namespace lorvane::ui {

class Font;
class Icon;
class Painter;
class WindowWidget;

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // True while the window exists.
  bool IsWindow() const;
  // Destroys the window (the object stays); destroying the main window ends the program's
  // message loop.
  void DestroyWindow();

  void SetWindowText(std::string_view gbk);
  std::string GetWindowText() const;

  // Outer rectangle in screen coordinates; client rectangle at (0, 0).
  Rect GetWindowRect() const;
  Rect GetClientRect() const;
  Point ClientToScreen(Point p) const;
  Rect ScreenToClient(const Rect& r) const;
  // Moves and sizes the outer frame (screen coordinates for a top-level window).
  void MoveWindow(int x, int y, int cx, int cy);
  void SetPosition(int x, int y);
  void SetSize(int cx, int cy);
  // Places the outer frame in the middle of the screen.
  void CentreOnScreen();

  // Showing also raises and activates the window (SW_SHOW).
  void ShowWindow(bool show);
  bool IsWindowVisible() const;
  void EnableWindow(bool enable);
  // Makes this the active (front) window.
  void SetActiveWindow();
  // Keeps the window above every other window (SetWindowPos HWND_TOPMOST), or not.
  void SetTopMost(bool topMost);
  // Window style tweaks of the programs: drop the title bar, add the minimize box, never
  // take the focus (WS_EX_NOACTIVATE: clicks reach the window, activation stays where it is).
  void RemoveCaption();
  void AddMinimizeBox();
  void SetNoActivate();
  void SetIcon(const Icon& icon, bool big);
  // The font of the window and of every control that has none of its own.
  void SetFont(const Font& font);
  // True while the window is minimised (IsIconic).
  bool IsIconic() const;
  // Fills the window's background (and that of its static controls) with a colour.
  void SetBackgroundColor(ColorRef color);
  // Repaints the window soon (InvalidateRect).
  void Invalidate();

  // SetTimer / KillTimer: OnTimer(id) every `ms` milliseconds while the window exists.
  void SetTimer(unsigned id, unsigned ms);
  void KillTimer(unsigned id);

  // Runs `call` after the current event has been handled (PostMessage): long work that a
  // paint handler starts belongs here, since painting itself must not run message loops.
  void Post(std::function<void()> call);

  // A control of this window by id; a null control when there is none.
  Control GetDlgItem(int id) const { return Control(this, id); }
  void SetDlgItemText(int id, std::string_view gbk);
  std::string GetDlgItemText(int id) const;
  void CheckDlgButton(int id, int state);
  int IsDlgButtonChecked(int id) const;

  // Owner for the windows this one opens (message boxes, dialogs): the window's widget.
  QWidget* Widget() const;

 protected:
  // Handlers. OnPaint runs after the background has been filled.
  virtual void OnTimer(unsigned id);
  virtual void OnPaint(Painter& painter);
  virtual void OnSize(int cx, int cy);
  virtual void OnMove(int x, int y);
  // A command: a button was clicked (id of the button), IDCANCEL for Esc or the close box.
  virtual void OnCommand(int id);
  // A notification of control `id`: LBN_SELCHANGE, LBN_DBLCLK, CBN_SELCHANGE, EN_CHANGE,
  // FLN_CHANGE.
  virtual void OnNotify(int id, int code);
  // Close box: as Windows dialogs do, a command IDCANCEL unless the window's IDCANCEL button
  // exists and is disabled.
  virtual void OnClose();
  // Called for mouse and keyboard input aimed at the window or its controls; true swallows it.
  virtual bool PreTranslateInput();
  // Called once the window is gone.
  virtual void OnDestroy();

  // For the layer's window classes.
  void AttachWidget(WindowWidget* widget);
  // A modal run of the window: shows it application-modal and returns the result given to
  // EndModalLoop (at once when EndModalLoop came first). Logs "end <caption> <result>".
  int RunModalLoop();
  void EndModalLoop(int result);
  bool InModalLoop() const;
  // Hides the window and lets Qt delete it; the object stays.
  void ReleaseWidget();
  // Calls OnSize / OnMove when the size / position differs from the last one reported.
  void NoteGeometry(bool resized);
  WindowWidget* GetWindowWidget() const;
  // Registers a control widget under its id (its lorvane id property is set too).
  void RegisterControl(int id, QWidget* control);
  // Sends the notifications of a control to OnNotify (the codes above); a folder list also
  // lets the automation's "choose" reach the window's drive and folder lists.
  void ConnectNotifications(QWidget* control, int id);
  // The control widget of an id; a property sheet also looks in its active page.
  virtual QWidget* FindControl(int id) const;

 private:
  friend class Control;
  friend class WindowWidget;
  // Calls of the widget.
  void WidgetGone();
  void DispatchTimer(int qtTimerId);

 public:
  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace lorvane::ui
