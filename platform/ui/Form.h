#pragma once
// A window of the forms toolkit the two tools are written for: the client area and every
// control placed in twips (1440 per inch, at the screen's dpi), controls known by name, a fixed
// single border with a close box and no minimise or maximise box. Controls inside a frame are
// placed relative to the frame, as the toolkit does. Closing the window destroys it (and ends
// the program when it is the main window).
//
//   Form form;
//   form.Create("数据备份及恢复", 4830, 3945);
//   form.AddButton("Vostal_OK", "(&C) 开始备份", {3120, 840, 1455, 615});
//   form.OnClick("Vostal_OK", [&] { ... });
//
// The automation presses a control by its name ("click Vostal_OK"), waits for it ("wait
// NAME") and, on a form with a folder list, chooses a folder ("choose C:\").
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/ui/Control.h"
#include "platform/ui/WinDefs.h"
#include "platform/ui/Window.h"

namespace lorvane::ui {

// A control's place in twips: left, top, width, height.
struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Colours the toolkit names.
inline constexpr ColorRef kColorWhite = Rgb(255, 255, 255);
// The system's tooltip background (COLOR_INFOBK).
inline constexpr ColorRef kColorToolTip = Rgb(255, 255, 225);

class Form : public Window {
 public:
  Form();
  ~Form() override;

  // Makes the window, hidden: caption (GBK) and client size in twips. False when it exists.
  bool Create(std::string_view captionGbk, int widthTwips, int heightTwips);

  // Controls. `name` is unique on the form; texts are GBK ("&" marks a button's access key);
  // `container` names a frame of the form, or is empty for the form itself. Each returns the
  // control (a null control when the window does not exist or the name is taken).
  Control AddLabel(std::string_view name, std::string_view captionGbk, const Twips& at,
                   std::string_view container = {});
  Control AddFrame(std::string_view name, std::string_view captionGbk, const Twips& at,
                   std::string_view container = {});
  Control AddButton(std::string_view name, std::string_view captionGbk, const Twips& at,
                    std::string_view container = {});
  // A text box the user can select in but not change; the program sets its text.
  Control AddTextBox(std::string_view name, std::string_view textGbk, const Twips& at,
                     std::string_view container = {});
  // The machine's drives (GetPath gives "C:\"); a drive that is not ready is refused silently.
  Control AddDriveList(std::string_view name, const Twips& at, std::string_view container = {});
  // A tree of the current drive's folders; double-clicking one makes it current. GetPath is
  // its Windows path (a drive root keeps its backslash).
  Control AddFolderList(std::string_view name, const Twips& at, std::string_view container = {});

  // The control of a name; a null control when there is none.
  Control Named(std::string_view name) const;

  // Colours of a control: its text (of a frame: its caption only), and its background (of a
  // frame: the area its labels show through; the form's own with SetBackColor(color)).
  void SetForeColor(std::string_view name, ColorRef color);
  void SetBackColor(std::string_view name, ColorRef color);
  void SetBackColor(ColorRef color) { SetBackgroundColor(color); }

  // A button was pressed.
  void OnClick(std::string_view name, std::function<void()> handler);
  // A drive was chosen, a folder list's path changed.
  void OnChange(std::string_view name, std::function<void()> handler);

  // Twips of this screen in pixels.
  static int TwipsToPixelsX(int twips);
  static int TwipsToPixelsY(int twips);

 protected:
  void OnCommand(int id) override;
  void OnNotify(int id, int code) override;
  void OnClose() override;

 private:
  // The parent widget of a new control; null when the name is empty or taken, the window or
  // the container missing.
  QWidget* NewParent(std::string_view name, std::string_view container) const;
  Control Add(std::string_view name, QWidget* widget, const Twips& at);

  std::map<std::string, int, std::less<>> ids_;
  std::map<int, std::function<void()>> clicks_;
  std::map<int, std::function<void()>> changes_;
  int nextId_ = 1000;
};

}  // namespace lorvane::ui
