#pragma once
// Byte limits of edits (EM_LIMITTEXT): what the user types may not make the GBK text longer
// than the limit; texts set by the program are not limited.
#include <QString>
#include <cstddef>

class QWidget;

namespace lorvane::ui {

void SetEditByteLimit(QWidget* edit, std::size_t bytes);
// Text cut to the edit's limit at a character boundary (the text itself when no limit).
QString FitEditLimit(QWidget* edit, const QString& text);
// Replaces the text of an edit as typing would, within its limit; the edit reports a change.
void TypeIntoEdit(QWidget* edit, const QString& text);

// Character index of a GBK byte offset of s (-1: the end).
int CharIndexOfByte(const QString& s, int byteOffset);

}  // namespace lorvane::ui
