#pragma once
// A child control of a window, found by id (GetDlgItem). The handle is cheap to copy and
// looks its widget up on every call, so it never dangles: on a window that is gone, or for an
// id without a control, every operation does nothing and queries return empty values. Kinds:
// buttons (push, check, radio), static text and pictures, edits, list boxes, progress bars and
// animations; an operation that does not fit the kind does nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/WinDefs.h"

class QWidget;

namespace lorvane::ui {

class Font;
class Icon;
class Window;

class Control {
 public:
  Control() = default;
  Control(const Window* owner, int id) : owner_(owner), id_(id) {}

  explicit operator bool() const { return Widget() != nullptr; }
  int Id() const { return id_; }

  void SetText(std::string_view gbk);
  std::string GetText() const;
  void Enable(bool enable);
  bool IsEnabled() const;
  void Show(bool show);
  bool IsVisible() const;
  void SetFocus();
  // Rectangle in the client coordinates of the parent window / in screen coordinates.
  Rect GetRect() const;
  Rect GetWindowRect() const;
  void Move(const Rect& rect);
  void SetFont(const Font& font);
  // Text and background colours (the list box of the uninstaller, the controls of forms).
  void SetColors(ColorRef text, ColorRef background);
  void SetTextColor(ColorRef text);
  void SetBackgroundColor(ColorRef background);

  // Check boxes and radio buttons: BST_UNCHECKED or BST_CHECKED.
  void SetCheck(int state);
  int GetCheck() const;

  // Edits: the most bytes (GBK) the user can type, and the selection in bytes (-1 = end).
  void LimitText(std::size_t bytes);
  void SetSel(int start, int end);

  // List boxes.
  int AddString(std::string_view gbk);
  void ResetContent();
  int GetCount() const;
  std::string GetItemText(int index) const;

  // Progress bars.
  void SetRange(int lower, int upper);
  void SetPos(int pos);
  int GetPos() const;

  // Animations: Open loads resource "AVI" `resourceId`, an animated GIF or a PNG film strip
  // (AnimationWidget.h), false when it does not decode;
  // Play(from, to, repeat): frames from..to (-1 = last), repeat -1 = without end, 0 = stop at
  // `from`; Stop halts on the current frame; Close shows nothing.
  bool Open(std::uint32_t resourceId);
  bool Play(int from, int to, int repeat);
  void Stop();
  void Close();
  int FrameCount() const;

  // Drive lists and folder lists: the drive root ("C:\") or the current folder. SetPath of a
  // folder that is not there, or of a drive that is not ready, is false and changes nothing;
  // a change notifies the window (CBN_SELCHANGE, FLN_CHANGE).
  std::string GetPath() const;
  bool SetPath(std::string_view gbk);

  // Static pictures.
  void SetIcon(const Icon& icon);

  QWidget* Widget() const;

 private:
  const Window* owner_ = nullptr;
  int id_ = 0;
};

}  // namespace lorvane::ui
