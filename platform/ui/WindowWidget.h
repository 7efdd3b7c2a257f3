#pragma once
// The Qt widget behind a Window: forwards painting, timers, size, move, close and input to
// the Window's handlers, and plays the keyboard rules of Windows dialogs (Esc, Enter).
#include <QWidget>

namespace lorvane::ui {

class Window;

class WindowWidget : public QWidget {
 public:
  WindowWidget(Window* owner, QWidget* parent, Qt::WindowFlags flags);
  ~WindowWidget() override;

  Window* Owner() const { return owner_; }
  // The Window lets go (it is being destroyed or has destroyed its window).
  void Detach() { owner_ = nullptr; }

  // Watches input of a control for PreTranslateInput.
  void WatchInput(QWidget* control);

  // True for message boxes: they log "message" instead of "show".
  void SetQuietShow(bool quiet) { quietShow_ = quiet; }

  // A top-level window keeps the size the program gives it (a dialog frame without a sizing
  // border) unless it is sizable; a window manager then offers no handle to resize it.
  void SetSizable(bool sizable);
  void SetClientSize(QSize size);
  // Raises the window and then every shown window it owns, owners before the windows they
  // own: an owned window stays above its owner also on a display without a window manager.
  void RaiseWithOwned();
  // An owned window shown while its owner is hidden comes up right after its owner does (a
  // window manager ties a window to its owner only once the owner is up): true when it waits.
  bool WaitForOwner(bool show);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsInput(const QEvent* event) const;
  void PressDefaultButton();

  Window* owner_;
  bool quietShow_ = false;
  bool sizable_ = false;
  bool waitsForOwner_ = false;
};

}  // namespace lorvane::ui
