#include "platform/ui/FrameWidget.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace lorvane::ui {

FrameWidget::FrameWidget(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void FrameWidget::SetCaptionColor(const QColor& color) {
  captionColor_ = color;
  update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // Styles take the caption's colour from the option's text colour or from its palette.
  if (captionColor_.isValid()) {
    option.textColor = captionColor_;
    option.palette.setColor(QPalette::WindowText, captionColor_);
  }
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace lorvane::ui
