#pragma once
// Conversions at the layer's edge: GBK texts to Qt strings and back, COLORREF to QColor.
#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "platform/text/Gbk.h"
#include "platform/ui/WinDefs.h"

namespace lorvane::ui {

inline QString FromGbk(std::string_view gbk) {
  return QString::fromStdString(text::GbkToUtf8(gbk));
}

// A character without a GBK form becomes '?'.
inline std::string ToGbk(const QString& s) { return text::Utf8ToGbk(s.toStdString()); }

inline QColor ToQColor(ColorRef c) {
  return QColor(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)),
                static_cast<int>(BlueOf(c)));
}

}  // namespace lorvane::ui
