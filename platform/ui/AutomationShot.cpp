#include "platform/ui/AutomationShot.h"

#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QWidget>

#include "platform/ui/AnimationWidget.h"

namespace lorvane::ui {

namespace {

bool HasCaption(const QWidget* widget) {
  Qt::WindowFlags flags = widget->windowFlags();
  return flags.testFlag(Qt::WindowTitleHint) && !flags.testFlag(Qt::FramelessWindowHint);
}

// Owned windows are Qt children with window flags, anywhere below the owner's widgets.
bool ShownOwnedWindow(const QWidget* widget) {
  return widget->isWindow() && widget->isVisible() && !widget->isMinimized();
}

}  // namespace

AutomationShot::AutomationShot(QWidget* window) {
  layers_.push_back(LayerOf(window));
  // findChildren goes depth first, an owner before the windows it owns.
  for (QWidget* child : window->findChildren<QWidget*>())
    if (ShownOwnedWindow(child)) layers_.push_back(LayerOf(child));
}

AutomationShot::Layer AutomationShot::LayerOf(QWidget* widget) {
  Layer layer{widget, widget->frameGeometry(), {}};
  if (!HasCaption(widget)) return layer;
  // A grab has no title bar, and without a window manager (offscreen) the frame has no room for
  // one: the shot draws its own, above the frame unless the frame's top edge can hold it.
  int height = widget->fontMetrics().height() + 8;
  int room = widget->geometry().top() - layer.frame.top();
  int top = room >= height ? layer.frame.top() + room - height : layer.frame.top() - height;
  layer.bar = QRect(layer.frame.left(), top, layer.frame.width(), height);
  return layer;
}

// The layer's own drawing of a window's frame area and title bar: a plain frame in the window's
// colour with a dark outline, and the caption in the window's font on a plain bar (the
// highlight colour for the active window, a dark one for the others).
void AutomationShot::PaintDecoration(QPainter& painter, const Layer& layer, QPoint origin,
                                     bool active) {
  const QPalette& palette = layer.widget->palette();
  QRect outer = layer.frame.united(layer.bar).translated(-origin);
  painter.fillRect(outer, palette.color(QPalette::Active, QPalette::Window));
  if (!layer.bar.isEmpty()) {
    QRect bar = layer.bar.translated(-origin);
    painter.fillRect(
        bar, palette.color(QPalette::Active, active ? QPalette::Highlight : QPalette::Dark));
    painter.setPen(
        palette.color(QPalette::Active, active ? QPalette::HighlightedText : QPalette::Light));
    painter.setFont(layer.widget->font());
    QRect text = bar.adjusted(6, 0, -6, 0);
    QString caption =
        painter.fontMetrics().elidedText(layer.widget->windowTitle(), Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption);
  }
  if (outer != layer.widget->geometry().translated(-origin)) {
    painter.setPen(palette.color(QPalette::Active, QPalette::Shadow));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
  }
}

QImage AutomationShot::Compose() const {
  QRect area;
  for (const Layer& layer : layers_) area = area.united(layer.frame.united(layer.bar));
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QString windows;
  for (const Layer& layer : layers_) {
    bool active = &layer == &layers_.front();
    PaintDecoration(painter, layer, area.topLeft(), active);
    QRect client = layer.widget->geometry().translated(-area.topLeft());
    painter.drawPixmap(client.topLeft(), layer.widget->grab());
    windows += QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(client.x())
                   .arg(client.y())
                   .arg(client.width())
                   .arg(client.height())
                   .arg(layer.widget->windowTitle());
    for (QWidget* child : layer.widget->findChildren<QWidget*>()) {
      if (child->window() != layer.widget || !child->isVisible()) continue;
      if (!qobject_cast<QProgressBar*>(child) && !dynamic_cast<AnimationWidget*>(child)) continue;
      QRect live(child->mapTo(layer.widget, QPoint(0, 0)) + client.topLeft(), child->size());
      windows += QStringLiteral("live %1 %2 %3 %4\n")
                     .arg(live.x())
                     .arg(live.y())
                     .arg(live.width())
                     .arg(live.height());
    }
  }
  image.setText(QStringLiteral("Windows"), windows);
  return image;
}

}  // namespace lorvane::ui
