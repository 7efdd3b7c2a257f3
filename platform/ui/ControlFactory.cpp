/*
 * Turns one control of a dialog template into a Qt widget. The control's kind selects a maker,
 * which reads the style bits that matter to that kind and converts GBK text for display; the
 * exported function then applies what all kinds share: geometry, stacking, enabled state,
 * visibility and focus policy. A radio button carries its group number as a Qt property, which the
 * dialog and data exchange code read back to find its companions. Every widget is created with
 * `parent`, so Qt deletes it together with the dialog's window.
 */
#include "platform/ui/ControlFactory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "platform/ui/AnimationWidget.h"
#include "platform/ui/DriveListWidget.h"
#include "platform/ui/FolderListWidget.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Picture.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WindowState.h"

namespace lorvane::ui {

namespace {

// True only when every bit of `bit` is set, so a constant made of several bits must match as a
// whole.
bool Has(std::uint32_t style, std::uint32_t bit) { return (style & bit) == bit; }

bool HasBorder(const ControlTemplate& c) {
  return Has(c.style, WS_BORDER) || Has(c.exStyle, WS_EX_CLIENTEDGE) ||
         Has(c.exStyle, WS_EX_STATICEDGE);
}

// `type` is the masked type number of a static, so it is compared for equality; any value other
// than centre or right falls back to left.
Qt::Alignment TextAlignment(std::uint32_t type) {
  if (type == SS_CENTER) return Qt::AlignHCenter | Qt::AlignTop;
  if (type == SS_RIGHT) return Qt::AlignRight | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* MakeButton(const ControlTemplate& c, QWidget* parent, int radioGroup) {
  QString text = FromGbk(c.text);
  switch (c.kind) {
    case ControlKind::CheckBox:
      return new QCheckBox(text, parent);
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(text, parent);
      // Qt would treat all sibling radio buttons as one exclusive group, but a dialog may hold
      // several. Exclusivity is left to Dialog's click handling, which compares the group
      // property; this also lets data exchange uncheck a whole group.
      radio->setAutoExclusive(false);
      radio->setProperty(kRadioGroupProperty, radioGroup);
      return radio;
    }
    case ControlKind::GroupBox: {
      auto* group = new QGroupBox(text, parent);
      // The box shares its parent with the controls drawn inside its frame, so it must not take
      // mouse events meant for them.
      group->setAttribute(Qt::WA_TransparentForMouseEvents);
      return group;
    }
    default: {
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(false);
      // The button type is a number in the low bits, not a set of flags: BS_AUTOCHECKBOX is 3 and
      // contains the bit of BS_DEFPUSHBUTTON, which is 1. Hence the mask and the equality test.
      if ((c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        button->setProperty(kDefaultButtonProperty, true);
        button->setDefault(true);
      }
      return button;
    }
  }
}

QWidget* MakeStatic(const ControlTemplate& c, QWidget* parent) {
  auto* label = new QLabel(parent);
  // Without this Qt may detect markup in a caption and render it instead of showing the
  // characters.
  label->setTextFormat(Qt::PlainText);
  std::uint32_t type = c.style & SS_TYPEMASK;
  // Etched lines and black rectangles return early, so they get neither a text nor the text
  // property.
  if (type == SS_ETCHEDHORZ) {
    label->setFrameShape(QFrame::HLine);
    label->setFrameShadow(QFrame::Sunken);
    return label;
  }
  if (type == SS_BLACKRECT) {
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background: black"));
    return label;
  }
  label->setWordWrap(true);
  label->setAlignment(TextAlignment(type));
  // Keeps the GBK bytes exactly as given, because the displayed text is converted and has its line
  // ends changed.
  label->setProperty(kTextProperty, QByteArray::fromStdString(c.text));
  label->setText(FromGbk(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  if (Has(c.style, SS_SUNKEN) || HasBorder(c)) {
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
  }
  return label;
}

// A static picture: the text names an icon (or bitmap) resource by number.
QWidget* MakePicture(const ControlTemplate& c, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Only one to five digits are accepted, so stoul below can neither throw nor overflow: "128"
  // loads resource 128, while "" or "logo" gives an empty label.
  bool number = !c.text.empty() && c.text.find_first_not_of("0123456789") == std::string::npos;
  if (!number || c.text.size() > 5) return label;
  auto id = static_cast<std::uint32_t>(std::stoul(c.text));
  if ((c.style & SS_TYPEMASK) == SS_BITMAP) {
    Picture picture;
    if (picture.LoadFromResource(id, "BITMAP"))
      label->setPixmap(QPixmap::fromImage(picture.Image()));
  } else if (const Icon icon = Icon::FromResource(id); const QImage* image = icon.ImageFor(32)) {
    // Reached only when ImageFor(32) returned an image; otherwise the label stays without a pixmap
    // and later keeps the template's size.
    label->setPixmap(QPixmap::fromImage(*image));
  }
  return label;
}

QWidget* MakeMultiLineEdit(const ControlTemplate& c, QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setReadOnly(Has(c.style, ES_READONLY));
  edit->setVerticalScrollBarPolicy(Has(c.style, WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Has(c.style, WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
  // ES_AUTOHSCROLL means long lines run on sideways; without it they wrap at the edge of the
  // widget.
  edit->setLineWrapMode(Has(c.style, ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap
                                                     : QPlainTextEdit::WidgetWidth);
  // Tab moves to the next control, as dialog navigation expects, instead of inserting a tab
  // character.
  edit->setTabChangesFocus(true);
  if (!HasBorder(c)) edit->setFrameShape(QFrame::NoFrame);
  edit->setPlainText(FromGbk(c.text));
  return edit;
}

QWidget* MakeEdit(const ControlTemplate& c, QWidget* parent) {
  if (Has(c.style, ES_MULTILINE)) return MakeMultiLineEdit(c, parent);
  auto* edit = new QLineEdit(FromGbk(c.text), parent);
  edit->setReadOnly(Has(c.style, ES_READONLY));
  edit->setFrame(HasBorder(c));
  if (Has(c.style, ES_PASSWORD)) edit->setEchoMode(QLineEdit::Password);
  // The two alignment bits are compared together. If both are set, neither test matches and the
  // edit keeps its default alignment.
  std::uint32_t align = c.style & (ES_CENTER | ES_RIGHT);
  if (align == ES_CENTER) edit->setAlignment(Qt::AlignHCenter);
  if (align == ES_RIGHT) edit->setAlignment(Qt::AlignRight);
  // The pattern puts no limit on the number of digits and accepts an empty text, so the field can
  // be cleared. The edit is the validator's parent and deletes it.
  if (Has(c.style, ES_NUMBER))
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  return edit;
}

QWidget* MakeListBox(const ControlTemplate& c, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSortingEnabled(Has(c.style, LBS_SORT));
  list->setVerticalScrollBarPolicy(Has(c.style, WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                            : Qt::ScrollBarAlwaysOff);
  if (!HasBorder(c)) list->setFrameShape(QFrame::NoFrame);
  return list;
}

QWidget* MakeProgress(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setTextVisible(false);
  bar->setRange(0, 100);
  bar->setValue(0);
  return bar;
}

QWidget* MakeWidget(const ControlTemplate& c, QWidget* parent, int radioGroup) {
  // Each kind has its own case and there is no default, so a compiler that checks enum switches
  // can point out a newly added kind.
  switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
      return MakeButton(c, parent, radioGroup);
    case ControlKind::Static:
      return MakeStatic(c, parent);
    case ControlKind::Icon:
      return MakePicture(c, parent);
    case ControlKind::Edit:
      return MakeEdit(c, parent);
    case ControlKind::ListBox:
      return MakeListBox(c, parent);
    case ControlKind::Progress:
      return MakeProgress(parent);
    case ControlKind::Animation:
      return new AnimationWidget(parent, Has(c.style, ACS_CENTER));
    case ControlKind::DriveList:
      return new DriveListWidget(parent);
    case ControlKind::FolderList:
      return new FolderListWidget(parent);
  }
  // Reached only for a value outside the enumeration; an empty widget keeps the result non-null
  // for the caller, which uses it unchecked.
  return new QWidget(parent);
}

}  // namespace

// Converts the template's dialog units first: with base units 6 x 12, a 50 x 14 button becomes 75
// x 21 pixels.
QWidget* MakeControlWidget(const ControlTemplate& c, QWidget* parent, const BaseUnits& units,
                           int radioGroup) {
  return MakeControlWidget(c, parent, DialogToPixels(c.x, c.y, c.cx, c.cy, units), radioGroup);
}

QWidget* MakeControlWidget(const ControlTemplate& c, QWidget* parent, const Rect& r,
                           int radioGroup) {
  QWidget* w = MakeWidget(c, parent, radioGroup);
  w->setGeometry(r.left, r.top, r.Width(), r.Height());
  // A loaded picture sets the label's size and overrides the template's width and height; only the
  // top left corner is kept. This must follow setGeometry, which would undo it.
  if (c.kind == ControlKind::Icon) {
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->pixmap().isNull())
      w->resize(label->pixmap().size());
  }
  // A group box goes to the bottom of the stacking order, so it does not cover controls that the
  // template lists before it.
  if (c.kind == ControlKind::GroupBox) w->lower();
  w->setEnabled(!Has(c.style, WS_DISABLED));
  // Qt shows children along with their parent unless they were hidden explicitly, so only the
  // invisible case needs a call here.
  if (!Has(c.style, WS_VISIBLE)) w->setVisible(false);
  // Leaves the control out of the Tab order but still focusable by mouse. Edits and list boxes
  // keep their widget's own policy even without WS_TABSTOP.
  if (!Has(c.style, WS_TABSTOP) && c.kind != ControlKind::Edit && c.kind != ControlKind::ListBox)
    w->setFocusPolicy(Qt::ClickFocus);
  return w;
}

}  // namespace lorvane::ui
