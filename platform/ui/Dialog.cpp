/*
 * Builds a window with its controls from a dialog template and runs it modally or modelessly. Both
 * ways make the window, call OnInitDialog, and centre the window if that call left it in place;
 * the modal way then runs a loop until EndDialog, the modeless way shows the window if the
 * template asks for it. Button clicks arrive as commands and go to registered handlers first, with
 * OK and Cancel as fallbacks. A modal window is released when its loop ends, so the same object
 * can run again.
 */
#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <iostream>

#include "platform/ui/Application.h"
#include "platform/ui/Automation.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DataExchangeFailure.h"
#include "platform/ui/Font.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowWidget.h"

namespace lorvane::ui {

namespace {

// The comparison with `bit` matters for WS_CAPTION, which is WS_BORDER plus another bit: a window
// with only a border must not count as having a caption.
bool Has(std::uint32_t style, std::uint32_t bit) { return (style & bit) == bit; }

Qt::WindowFlags TopLevelFlags(const DialogTemplate& t, bool owned) {
  Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
  // Turns off Qt's default title bar hints, so that only the buttons named by the template's style
  // appear.
  flags |= Qt::CustomizeWindowHint;
  if (Has(t.style, WS_CAPTION))
    flags |= Qt::WindowTitleHint;
  else
    flags |= Qt::FramelessWindowHint;
  if (Has(t.style, WS_SYSMENU)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (Has(t.style, WS_MINIMIZEBOX)) flags |= Qt::WindowMinimizeButtonHint;
  if (Has(t.exStyle, WS_EX_TOPMOST)) flags |= Qt::WindowStaysOnTopHint;
  if (Has(t.exStyle, WS_EX_TOOLWINDOW)) flags |= Qt::Tool;
  return flags;
}

// Radio buttons of one group uncheck each other when clicked, as automatic radio buttons do.
void CheckInGroup(QRadioButton* clicked) {
  // With Qt's own exclusivity off, clicking a checked radio button unchecks it, so it is checked
  // again here. setChecked does not emit clicked, so this cannot recurse.
  clicked->setChecked(true);
  QVariant group = clicked->property(kRadioGroupProperty);
  for (auto* other :
       clicked->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (other != clicked && other->property(kRadioGroupProperty) == group) other->setChecked(false);
}

// Templates that do not load are a fault of the program: said on standard error and, under
// automation, as a failure of the run.
void ReportTemplateError(const std::string& error) {
  std::cerr << error << '\n';
  if (Automation::Instance().Scripted()) Automation::Instance().Fail("template: " + error);
}

}  // namespace

Dialog::Dialog(std::uint32_t templateId, Window* parent)
    : templateId_(templateId), parent_(parent) {}

Dialog::~Dialog() = default;

Rect Dialog::MapDialogRect(int x, int y, int cx, int cy) const {
  return DialogToPixels(x, y, cx, cy, units_);
}

// Does nothing and succeeds when the window already exists. The order matters: the font gives the
// base units, and these must be known before the window's rectangle and the controls can be
// converted to pixels.
bool Dialog::MakeWindow(QWidget* parentWidget, bool child) {
  if (IsWindow()) return true;
  Result<DialogTemplate> loaded = LoadDialogTemplate(templateId_);
  if (!loaded) {
    ReportTemplateError(loaded.error().reason);
    return false;
  }
  const DialogTemplate& t = *loaded;
  Qt::WindowFlags flags = child ? Qt::Widget : TopLevelFlags(t, parentWidget != nullptr);
  auto* widget = new WindowWidget(this, parentWidget, flags);
  AttachWidget(widget);
  Font font = Font::FromPoints(t.fontName, t.fontPoints, t.fontWeight, t.fontItalic);
  widget->setFont(font.ToQFont());
  units_ = DialogBaseUnits(t.fontName, t.fontPoints);
  widget->setWindowTitle(FromGbk(t.caption));
  Rect r = MapDialogRect(t.x, t.y, t.cx, t.cy);
  QPoint origin(r.left, r.top);
  // The template's position is relative to the owner, while a top-level window is moved in screen
  // coordinates.
  if (!child && parentWidget) origin = parentWidget->mapToGlobal(origin);
  widget->move(origin);
  widget->SetSizable(Has(t.style, WS_THICKFRAME));
  widget->SetClientSize(QSize(r.Width(), r.Height()));
  if (child && !Has(t.style, WS_VISIBLE)) widget->setVisible(false);
  if (Has(t.style, WS_DISABLED)) widget->setEnabled(false);
  BuildControls(t);
  // Windows sends the first size and move messages while it creates the window.
  NoteGeometry(true);
  NoteGeometry(false);
  // A top-level dialog is centred unless DS_ABSALIGN is set, and DS_CENTER wins over DS_ABSALIGN.
  // Child windows are never centred.
  centre_ = !child && (Has(t.style, DS_CENTER) || !Has(t.style, DS_ABSALIGN));
  visible_ = Has(t.style, WS_VISIBLE);
  return true;
}

void Dialog::BuildControls(const DialogTemplate& t) {
  // Each WS_GROUP control starts a new number that lasts until the next one: with the style on the
  // first and fourth of five radio buttons, they get 1, 1, 1, 2, 2.
  int group = 0;
  for (const auto& c : t.controls) {
    if (Has(c.style, WS_GROUP)) ++group;
    AddControl(c, group, nullptr);
  }
}

void Dialog::AddControl(const ControlTemplate& c, int radioGroup, const Rect* pixels) {
  QWidget* parent = Widget();
  QWidget* w = MakeControlWidget(c, parent, units_, radioGroup);
  // Replaces the position converted from the template, and also the size a picture label took from
  // its pixmap.
  if (pixels) w->setGeometry(pixels->left, pixels->top, pixels->Width(), pixels->Height());
  RegisterControl(c.id, w);
  // Controls with this id cannot be told apart, so they send neither notifications nor commands.
  if (c.id == IDC_STATIC) return;
  ConnectNotifications(w, c.id);
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (!button) return;
  int id = c.id;
  // `parent` is the context object, so the connection ends with the window. The group is updated
  // before OnCommand, so a handler already sees the new check states.
  QObject::connect(button, &QAbstractButton::clicked, parent, [this, button, id] {
    if (auto* radio = qobject_cast<QRadioButton*>(button)) CheckInGroup(radio);
    OnCommand(id);
  });
}

Control Dialog::CreateControl(ControlKind kind, int id, std::string_view textGbk,
                              const Rect& pixels, std::uint32_t style) {
  if (!IsWindow()) return {};
  ControlTemplate c;
  c.kind = kind;
  c.id = id;
  c.text = std::string(textGbk);
  c.style = style | WS_CHILD;
  // The negated id serves as the group number, so for positive ids it cannot match a template
  // group, which counts up from 0. Radio buttons added with different ids therefore do not uncheck
  // each other.
  AddControl(c, -id, &pixels);
  // Qt does not show a child added to a visible parent by itself; if the window is still hidden,
  // the control appears along with it.
  if (QWidget* w = FindControl(id); w && Has(style, WS_VISIBLE) && Widget()->isVisible()) w->show();
  return GetDlgItem(id);
}

// Like the framework, a dialog that OnInitDialog did not move is centred on its owner (or the
// screen).
void Dialog::CentreUnlessMoved(const Rect& before) {
  QWidget* w = Widget();
  // OnInitDialog may have destroyed the window, and any change of position or size there prevents
  // centring.
  if (!w || !centre_ || GetWindowRect() != before) return;
  QRect area(0, 0, ScreenWidth(), ScreenHeight());
  if (QWidget* owner = w->parentWidget(); owner && owner->isVisible())
    area = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
  QRect frame = w->frameGeometry();
  // Uses the frame including the title bar: a frame 300 wide in an area 800 wide starts 250 from
  // its left edge.
  w->move(area.x() + (area.width() - frame.width()) / 2,
          area.y() + (area.height() - frame.height()) / 2);
}

// Prefers the given parent if it has a window, then the application's main window. The test
// against `this` keeps a dialog that is itself the main window from becoming its own owner.
QWidget* Dialog::OwnerWidget(Window* parent) const {
  if (parent && parent->Widget()) return parent->Widget();
  if (auto* app = Application::Current(); app && app->MainWindow() && app->MainWindow() != this)
    return app->MainWindow()->Widget();
  return nullptr;
}

int Dialog::DoModal() {
  if (IsWindow()) return -1;
  // Set before the window exists, so that EndDialog called from OnInitDialog ends the modal run
  // instead of hiding the window.
  modal_ = true;
  if (!MakeWindow(OwnerWidget(parent_), false)) {
    modal_ = false;
    return -1;
  }
  Rect before = GetWindowRect();
  bool focusFirst = OnInitDialog();
  (void)focusFirst;
  CentreUnlessMoved(before);
  // If OnInitDialog destroyed the window there is nothing to run, and the result is -1.
  int result = IsWindow() ? RunModalLoop() : -1;
  modal_ = false;
  if (IsWindow()) {
    ReleaseWidget();
    OnDestroy();
  }
  return result;
}

bool Dialog::Create(Window* parent) { return Create(templateId_, parent ? parent : parent_); }

bool Dialog::Create(std::uint32_t templateId, Window* parent) {
  // An existing window is not replaced, and the template id and parent stay as they were.
  if (IsWindow()) return false;
  templateId_ = templateId;
  parent_ = parent;
  modal_ = false;
  if (!MakeWindow(OwnerWidget(parent), false)) return false;
  Rect before = GetWindowRect();
  OnInitDialog();
  CentreUnlessMoved(before);
  if (IsWindow() && visible_) ShowWindow(true);
  return IsWindow();
}

void Dialog::EndDialog(int result) {
  if (modal_)
    EndModalLoop(result);
  else
    ShowWindow(false);
}

bool Dialog::UpdateData(bool save) {
  if (!IsWindow()) return false;
  DataExchange dx(*this, save);
  // Only a failed check becomes false; any other exception passes on to the caller.
  try {
    DoDataExchange(dx);
    return true;
  } catch (const DataExchangeFailure&) {
    return false;
  }
}

bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

// When a check fails the dialog stays open for the user to correct the entry.
void Dialog::OnOK() {
  if (UpdateData(true)) EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnCommand(int id) {
  // A handler registered for IDOK or IDCANCEL replaces the default action; it must call OnOK or
  // OnCancel itself to keep it.
  if (auto it = handlers_.find(id); it != handlers_.end()) {
    auto handler = it->second;  // the handler may register others
    handler();
  } else if (id == IDOK) {
    OnOK();
  } else if (id == IDCANCEL) {
    OnCancel();
  }
}

void Dialog::HandleCommand(int id, std::function<void()> handler) {
  handlers_[id] = std::move(handler);
}

void Dialog::HandleNotify(int id, int code, std::function<void()> handler) {
  notifyHandlers_[{id, code}] = std::move(handler);
}

void Dialog::OnNotify(int id, int code) {
  if (auto it = notifyHandlers_.find({id, code}); it != notifyHandlers_.end()) {
    // Copied so that the handler can register a new one for the same id and code without
    // destroying itself while it runs.
    auto handler = it->second;
    handler();
  }
}

}  // namespace lorvane::ui
