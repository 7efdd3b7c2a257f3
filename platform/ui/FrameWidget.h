#pragma once
// The frame of the forms: a group box whose caption has a colour of its own. Its text colour
// is the caption's only, as the toolkit's frames have it; the controls inside keep theirs.
#include <QColor>
#include <QGroupBox>

namespace lorvane::ui {

class FrameWidget : public QGroupBox {
 public:
  FrameWidget(const QString& caption, QWidget* parent);

  void SetCaptionColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor captionColor_;
};

}  // namespace lorvane::ui
