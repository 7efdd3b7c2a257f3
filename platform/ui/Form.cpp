/*
 * Builds a fixed-size window whose controls are placed in twips and addressed by name. Create must
 * come first; the Add calls then ask NewParent for a parent, make a widget and hand it to Add,
 * which gives it a number and records the name in ids_. OnClick and OnChange look the name up
 * there and store handlers under the number, so a control has to be added before its handler.
 * Presses come back through OnCommand and changes through OnNotify, which run the handler stored
 * for that number.
 */
#include "platform/ui/Form.h"

#include <QAbstractButton>

#include "platform/ui/ControlFactory.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/FrameWidget.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowWidget.h"

namespace lorvane::ui {

namespace {

// A fixed single border: a title with the close box only; the size cannot be dragged.
constexpr Qt::WindowFlags kFormFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

QWidget* MakeWidget(ControlKind kind, std::string_view textGbk, QWidget* parent,
                    std::uint32_t style) {
  ControlTemplate c;
  c.kind = kind;
  c.text = std::string(textGbk);
  c.style = style | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  // The rectangle stays empty because Add sets the geometry later, in one place for widgets of all
  // kinds.
  return MakeControlWidget(c, parent, Rect{}, 0);
}

}  // namespace

Form::Form() = default;

Form::~Form() = default;

// At 96 dpi a pixel is 15 twips, so a width of 1455 gives 97 pixels. The axes are converted apart
// because their dpi may differ.
int Form::TwipsToPixelsX(int twips) { return TwipsToPixels(twips, ScreenDpiX()); }
int Form::TwipsToPixelsY(int twips) { return TwipsToPixels(twips, ScreenDpiY()); }

bool Form::Create(std::string_view captionGbk, int widthTwips, int heightTwips) {
  if (IsWindow()) return false;
  auto* widget = new WindowWidget(this, nullptr, kFormFlags);
  AttachWidget(widget);
  widget->setWindowTitle(FromGbk(captionGbk));
  widget->SetClientSize(QSize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips)));
  // Names start afresh with each window, while nextId_ runs on: a handler left over from an
  // earlier window stays under a number that no new control gets.
  ids_.clear();
  return true;
}

QWidget* Form::NewParent(std::string_view name, std::string_view container) const {
  // A null result makes the Add calls return before a widget is made, so a refused name leaves
  // nothing behind.
  if (!IsWindow() || name.empty() || ids_.count(name)) return nullptr;
  return container.empty() ? Widget() : Named(container).Widget();
}

Control Form::Add(std::string_view name, QWidget* widget, const Twips& at) {
  int id = nextId_++;
  widget->setGeometry(TwipsToPixelsX(at.left), TwipsToPixelsY(at.top), TwipsToPixelsX(at.width),
                      TwipsToPixelsY(at.height));
  widget->setProperty(kControlNameProperty,
                      QByteArray(name.data(), static_cast<qsizetype>(name.size())));
  RegisterControl(id, widget);
  ids_.emplace(std::string(name), id);
  // The form's window is the connection's context, so Qt drops the connection when that widget is
  // destroyed.
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    QObject::connect(button, &QAbstractButton::clicked, Widget(), [this, id] { OnCommand(id); });
  ConnectNotifications(widget, id);
  // A control added to a window already on screen shows at once.
  if (widget->parentWidget()->isVisible()) widget->show();
  return GetDlgItem(id);
}

Control Form::AddLabel(std::string_view name, std::string_view captionGbk, const Twips& at,
                       std::string_view container) {
  QWidget* parent = NewParent(name, container);
  if (!parent) return {};
  // SS_NOPREFIX shows an ampersand in the caption as it is, instead of underlining the next
  // letter.
  QWidget* w = MakeWidget(ControlKind::Static, captionGbk, parent, SS_LEFT | SS_NOPREFIX);
  return Add(name, w, at);
}

Control Form::AddFrame(std::string_view name, std::string_view captionGbk, const Twips& at,
                       std::string_view container) {
  QWidget* parent = NewParent(name, container);
  if (!parent) return {};
  // Made directly, not through the factory, because SetForeColor and SetBackColor recognise a
  // frame by its FrameWidget type.
  auto* frame = new FrameWidget(FromGbk(captionGbk), parent);
  return Add(name, frame, at);
}

Control Form::AddButton(std::string_view name, std::string_view captionGbk, const Twips& at,
                        std::string_view container) {
  QWidget* parent = NewParent(name, container);
  if (!parent) return {};
  QWidget* w = MakeWidget(ControlKind::PushButton, captionGbk, parent, BS_PUSHBUTTON);
  return Add(name, w, at);
}

Control Form::AddTextBox(std::string_view name, std::string_view textGbk, const Twips& at,
                         std::string_view container) {
  QWidget* parent = NewParent(name, container);
  if (!parent) return {};
  QWidget* w = MakeWidget(ControlKind::Edit, textGbk, parent,
                          ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER);
  return Add(name, w, at);
}

Control Form::AddDriveList(std::string_view name, const Twips& at, std::string_view container) {
  QWidget* parent = NewParent(name, container);
  if (!parent) return {};
  return Add(name, MakeWidget(ControlKind::DriveList, {}, parent, 0), at);
}

Control Form::AddFolderList(std::string_view name, const Twips& at, std::string_view container) {
  QWidget* parent = NewParent(name, container);
  if (!parent) return {};
  return Add(name, MakeWidget(ControlKind::FolderList, {}, parent, WS_BORDER), at);
}

Control Form::Named(std::string_view name) const {
  auto it = ids_.find(name);
  return it == ids_.end() ? Control() : GetDlgItem(it->second);
}

void Form::SetForeColor(std::string_view name, ColorRef color) {
  Control control = Named(name);
  if (auto* frame = dynamic_cast<FrameWidget*>(control.Widget()))
    frame->SetCaptionColor(ToQColor(color));
  else
    control.SetTextColor(color);
}

void Form::SetBackColor(std::string_view name, ColorRef color) {
  Control control = Named(name);
  auto* frame = dynamic_cast<FrameWidget*>(control.Widget());
  if (!frame) {
    control.SetBackgroundColor(color);
    return;
  }
  // A frame's colour is its own background, which its labels show through; its buttons and
  // lists keep theirs.
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  frame->setPalette(palette);
  // Without this a child widget lets its parent's background through, and the palette colour would
  // not be painted.
  frame->setAutoFillBackground(true);
}

void Form::OnClick(std::string_view name, std::function<void()> handler) {
  // A second call replaces the handler; an unknown name is ignored silently, so a misspelt one
  // just never fires.
  if (auto it = ids_.find(name); it != ids_.end()) clicks_[it->second] = std::move(handler);
}

void Form::OnChange(std::string_view name, std::function<void()> handler) {
  if (auto it = ids_.find(name); it != ids_.end()) changes_[it->second] = std::move(handler);
}

void Form::OnCommand(int id) {
  if (auto it = clicks_.find(id); it != clicks_.end()) {
    auto handler = it->second;  // the handler may register others
    handler();
  }
}

void Form::OnNotify(int id, int) {
  if (auto it = changes_.find(id); it != changes_.end()) {
    // Copied as in OnCommand: a handler that calls OnChange for its own control would otherwise
    // destroy the function while it is running.
    auto handler = it->second;
    handler();
  }
}

void Form::OnClose() { DestroyWindow(); }

}  // namespace lorvane::ui
