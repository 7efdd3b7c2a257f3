/*
 * Keeps typed text within a limit counted in GBK bytes, although Qt holds the text as UTF-16. The
 * limit is stored as a property of the edit, and the first call also connects a handler that cuts
 * text after a change. FitEditLimit does the cutting for both the handlers and TypeIntoEdit.
 */
#include "platform/ui/EditLimit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

#include "platform/ui/QtText.h"

namespace lorvane::ui {

namespace {

constexpr const char* kLimitProperty = "lorvaneByteLimit";
constexpr const char* kHookedProperty = "lorvaneLimitHooked";

std::size_t GbkLength(const QString& s) { return ToGbk(s).size(); }

// The longest prefix of s whose GBK form fits `limit` bytes.
QString CutToBytes(const QString& s, std::size_t limit) {
  // With a limit of 3, "a中b" counts 1, then 3, and stops before b would make 4, giving "a中"; with
  // a limit of 2 only "a" is left.
  std::size_t used = 0;
  qsizetype i = 0;
  while (i < s.size()) {
    // A surrogate pair is taken as one step so that a cut never splits it.
    qsizetype step = (s[i].isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    std::size_t bytes = ToGbk(s.mid(i, step)).size();
    if (used + bytes > limit) break;
    used += bytes;
    i += step;
  }
  return s.left(i);
}

void HookLineEdit(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    QString fitted = FitEditLimit(edit, text);
    if (fitted != text) edit->setText(fitted);
  });
}

void HookPlainEdit(QPlainTextEdit* edit) {
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] {
    // textChanged also fires for texts set by code, so the lorvaneSetting property marks those
    // that must not be cut.
    if (edit->signalsBlocked() || edit->property("lorvaneSetting").toBool()) return;
    QString text = edit->toPlainText();
    QString fitted = FitEditLimit(edit, text);
    if (fitted == text) return;
    // Blocking signals keeps this replacement from raising textChanged again; the cursor is moved
    // because setPlainText puts it at the start.
    edit->blockSignals(true);
    edit->setPlainText(fitted);
    edit->moveCursor(QTextCursor::End);
    edit->blockSignals(false);
  });
}

}  // namespace

void SetEditByteLimit(QWidget* edit, std::size_t bytes) {
  if (!edit) return;
  edit->setProperty(kLimitProperty, QVariant::fromValue<qulonglong>(bytes));
  // A later call only replaces the stored limit, which the handlers read at each change; a second
  // connection would run them twice.
  if (edit->property(kHookedProperty).toBool()) return;
  edit->setProperty(kHookedProperty, true);
  if (auto* line = qobject_cast<QLineEdit*>(edit)) HookLineEdit(line);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(edit)) HookPlainEdit(plain);
}

QString FitEditLimit(QWidget* edit, const QString& text) {
  QVariant limit = edit ? edit->property(kLimitProperty) : QVariant();
  if (!limit.isValid()) return text;
  auto bytes = static_cast<std::size_t>(limit.toULongLong());
  return GbkLength(text) <= bytes ? text : CutToBytes(text, bytes);
}

void TypeIntoEdit(QWidget* edit, const QString& text) {
  QString fitted = FitEditLimit(edit, text);
  if (auto* line = qobject_cast<QLineEdit*>(edit)) {
    line->setText(fitted);
    // setText does not emit textEdited, so it is emitted here; the plain edit below raises
    // textChanged by itself.
    emit line->textEdited(fitted);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(edit)) {
    plain->setPlainText(fitted);
  }
}

int CharIndexOfByte(const QString& s, int byteOffset) {
  if (byteOffset < 0) return static_cast<int>(s.size());
  std::size_t used = 0;
  qsizetype i = 0;
  // An offset inside a character moves past it: in "中a" both offset 1 and offset 2 give index 1.
  while (i < s.size() && used < static_cast<std::size_t>(byteOffset)) {
    qsizetype step = (s[i].isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    used += ToGbk(s.mid(i, step)).size();
    i += step;
  }
  return static_cast<int>(i);
}

}  // namespace lorvane::ui
