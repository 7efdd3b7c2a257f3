/*
 * Turns calls on a control handle into calls on the Qt widget behind it. Methods look the widget
 * up, cast it to the class they need and do nothing, or return an empty value, when either step
 * gives null. Text is converted on the way: callers use GBK with CR LF line ends, while Qt holds
 * UTF-16 with LF in labels and multi-line edits. A handle keeps just its owner and id, so two
 * handles with the same pair act on the same widget.
 */
#include "platform/ui/Control.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>

#include "platform/res/Resources.h"
#include "platform/ui/AnimationWidget.h"
#include "platform/ui/DriveListWidget.h"
#include "platform/ui/EditLimit.h"
#include "platform/ui/FolderListWidget.h"
#include "platform/ui/Font.h"
#include "platform/ui/Icon.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowState.h"

namespace lorvane::ui {

QWidget* Control::Widget() const { return owner_ ? owner_->FindControl(id_) : nullptr; }

void Control::SetText(std::string_view gbk) {
  QWidget* w = Widget();
  if (!w) return;
  QString text = FromGbk(gbk);
  // Works on a copy, since replace changes the string in place; the LF form goes to labels and
  // multi-line edits, and the other kinds get the text with its line ends unchanged.
  QString lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (auto* b = qobject_cast<QAbstractButton*>(w))
    b->setText(text);
  else if (auto* l = qobject_cast<QLabel*>(w)) {
    // The text as given is kept: reading it back gives the same bytes.
    l->setProperty(kTextProperty, QByteArray(gbk.data(), static_cast<qsizetype>(gbk.size())));
    l->setText(lines);
  } else if (auto* e = qobject_cast<QLineEdit*>(w))
    e->setText(text);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    // True just while setPlainText runs, and so during the textChanged signal it sends: a listener
    // can tell the program's text from typing.
    p->setProperty("lorvaneSetting", true);
    p->setPlainText(lines);
    p->setProperty("lorvaneSetting", false);
  } else if (auto* g = qobject_cast<QGroupBox*>(w))
    g->setTitle(text);
  else
    w->setWindowTitle(text);
  w->update();
}

std::string Control::GetText() const {
  QWidget* w = Widget();
  if (!w) return {};
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return ToGbk(b->text());
  if (auto* l = qobject_cast<QLabel*>(w)) {
    // A label whose text was not set through SetText has no kept bytes, so what it displays is
    // converted instead.
    QVariant kept = l->property(kTextProperty);
    return kept.isValid() ? kept.toByteArray().toStdString() : ToGbk(l->text());
  }
  if (auto* e = qobject_cast<QLineEdit*>(w)) return ToGbk(e->text());
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    // Multi-line edits hold CR LF line ends, as on Windows.
    return ToGbk(p->toPlainText().replace(QChar('\n'), QStringLiteral("\r\n")));
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) return ToGbk(g->title());
  return ToGbk(w->windowTitle());
}

void Control::Enable(bool enable) {
  if (QWidget* w = Widget()) w->setEnabled(enable);
}

bool Control::IsEnabled() const {
  QWidget* w = Widget();
  return w && w->isEnabled();
}

void Control::Show(bool show) {
  if (QWidget* w = Widget()) w->setVisible(show);
}

// Visible as Windows' WS_VISIBLE: the control's own state, whatever its window shows.
bool Control::IsVisible() const {
  QWidget* w = Widget();
  return w && !w->isHidden();
}

void Control::SetFocus() {
  if (QWidget* w = Widget()) w->setFocus(Qt::OtherFocusReason);
}

Rect Control::GetRect() const {
  QWidget* w = Widget();
  if (!w) return {};
  QRect r = w->geometry();
  return Rect::FromSize(r.x(), r.y(), r.width(), r.height());
}

Rect Control::GetWindowRect() const {
  QWidget* w = Widget();
  if (!w) return {};
  QPoint origin = w->mapToGlobal(QPoint(0, 0));
  return Rect::FromSize(origin.x(), origin.y(), w->width(), w->height());
}

void Control::Move(const Rect& rect) {
  if (QWidget* w = Widget()) w->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

void Control::SetFont(const Font& font) {
  if (QWidget* w = Widget()) w->setFont(font.ToQFont());
}

void Control::SetColors(ColorRef text, ColorRef background) {
  SetTextColor(text);
  SetBackgroundColor(background);
}

void Control::SetTextColor(ColorRef text) {
  QWidget* w = Widget();
  if (!w) return;
  QPalette palette = w->palette();
  // Which role paints the text depends on the widget class: edits and lists use Text, labels
  // WindowText, buttons ButtonText. Setting all three spares a test of the kind.
  for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    palette.setColor(role, ToQColor(text));
  w->setPalette(palette);
}

void Control::SetBackgroundColor(ColorRef background) {
  QWidget* w = Widget();
  if (!w) return;
  QPalette palette = w->palette();
  for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
    palette.setColor(role, ToQColor(background));
  w->setPalette(palette);
  // Without this a label would not paint its background, and the parent would show through.
  w->setAutoFillBackground(true);
}

// Any state but BST_CHECKED asks for the mark to be cleared, and push buttons that are not
// checkable are left alone.
void Control::SetCheck(int state) {
  if (auto* b = qobject_cast<QAbstractButton*>(Widget()); b && b->isCheckable())
    b->setChecked(state == BST_CHECKED);
}

int Control::GetCheck() const {
  auto* b = qobject_cast<QAbstractButton*>(Widget());
  return (b && b->isCheckable() && b->isChecked()) ? BST_CHECKED : BST_UNCHECKED;
}

void Control::LimitText(std::size_t bytes) {
  QWidget* w = Widget();
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) SetEditByteLimit(w, bytes);
}

void Control::SetSel(int start, int end) {
  QWidget* w = Widget();
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // Offsets count GBK bytes, Qt counts characters. With a two-byte character followed by "a",
    // SetSel(2, 3) gives from 1 and to 2, which selects the "a".
    int from = CharIndexOfByte(e->text(), start);
    int to = CharIndexOfByte(e->text(), end);
    e->setSelection(from, to - from);
    if (from == to) e->setCursorPosition(from);
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    QString text = p->toPlainText();
    QTextCursor cursor = p->textCursor();
    cursor.setPosition(CharIndexOfByte(text, start));
    // The first setPosition moves anchor and cursor together, the second only the cursor, so the
    // text between them is selected. textCursor gave a copy, which is why it is set back below.
    cursor.setPosition(CharIndexOfByte(text, end), QTextCursor::KeepAnchor);
    p->setTextCursor(cursor);
    p->ensureCursorVisible();
  }
}

int Control::AddString(std::string_view gbk) {
  auto* list = qobject_cast<QListWidget*>(Widget());
  if (!list) return -1;
  list->addItem(FromGbk(gbk));
  return list->count() - 1;
}

void Control::ResetContent() {
  if (auto* list = qobject_cast<QListWidget*>(Widget())) list->clear();
}

int Control::GetCount() const {
  auto* list = qobject_cast<QListWidget*>(Widget());
  return list ? list->count() : 0;
}

std::string Control::GetItemText(int index) const {
  auto* list = qobject_cast<QListWidget*>(Widget());
  if (!list || index < 0 || index >= list->count()) return {};
  return ToGbk(list->item(index)->text());
}

void Control::SetRange(int lower, int upper) {
  auto* bar = qobject_cast<QProgressBar*>(Widget());
  if (!bar) return;
  // An upper end below the lower one is raised to it: SetRange(10, 5) gives 10 to 10.
  bar->setRange(lower, std::max(lower, upper));
  bar->update();
}

// A position outside the range is held at its nearer end, as a progress bar does.
void Control::SetPos(int pos) {
  auto* bar = qobject_cast<QProgressBar*>(Widget());
  if (!bar) return;
  // setValue ignores a value outside the range: without the clamp, 120 on a bar of 0 to 100 would
  // leave it where it was, not full.
  bar->setValue(std::clamp(pos, bar->minimum(), bar->maximum()));
  bar->update();
}

int Control::GetPos() const {
  auto* bar = qobject_cast<QProgressBar*>(Widget());
  return bar ? bar->value() : 0;
}

bool Control::Open(std::uint32_t resourceId) {
  auto* clip = dynamic_cast<AnimationWidget*>(Widget());
  // The resource is loaded only if the control is an animation.
  return clip && clip->Open(res::LoadResourceBytes(resourceId, "AVI"));
}

bool Control::Play(int from, int to, int repeat) {
  auto* clip = dynamic_cast<AnimationWidget*>(Widget());
  return clip && clip->Play(from, to, repeat);
}

void Control::Stop() {
  if (auto* clip = dynamic_cast<AnimationWidget*>(Widget())) clip->Stop();
}

void Control::Close() {
  if (auto* clip = dynamic_cast<AnimationWidget*>(Widget())) clip->Close();
}

int Control::FrameCount() const {
  auto* clip = dynamic_cast<AnimationWidget*>(Widget());
  return clip ? clip->FrameCount() : 0;
}

std::string Control::GetPath() const {
  QWidget* w = Widget();
  if (auto* drives = dynamic_cast<DriveListWidget*>(w)) return drives->Drive();
  if (auto* folders = dynamic_cast<FolderListWidget*>(w)) return folders->Path();
  return {};
}

bool Control::SetPath(std::string_view gbk) {
  QWidget* w = Widget();
  // Only drive and folder lists take a path here; for other kinds the answer is false, as for a
  // path that is refused.
  if (auto* drives = dynamic_cast<DriveListWidget*>(w)) return drives->SetDrive(std::string(gbk));
  if (auto* folders = dynamic_cast<FolderListWidget*>(w)) return folders->SetPath(std::string(gbk));
  return false;
}

void Control::SetIcon(const Icon& icon) {
  auto* label = qobject_cast<QLabel*>(Widget());
  if (!label) return;
  const QImage* image = icon.ImageFor(32);
  if (!image) {
    label->clear();
    return;
  }
  // The pixmap does not depend on the icon once it is made; the resize then fits the label to the
  // whole picture.
  label->setPixmap(QPixmap::fromImage(*image));
  label->resize(image->size());
}

}  // namespace lorvane::ui
