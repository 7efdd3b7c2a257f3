#pragma once
// The picture that the automation's "shot" saves: what a user sees of a top-level window. That
// is the window with its frame and the visible top-level windows it owns (directly or through
// windows it owns), each at its place on the screen and owned windows over their owner. The
// picture covers all of them and is transparent where none of them is. Its text "Windows" has
// a line for each window, bottom first: the client area's place in the picture (x y width
// height) and the caption, so a picture of the real screen can be held against it; after it a
// line "live x y width height" for each progress bar and animation of the window, which move
// on between two pictures.
#include <QImage>
#include <QRect>
#include <vector>

class QPainter;
class QWidget;

namespace lorvane::ui {

class AutomationShot {
 public:
  explicit AutomationShot(QWidget* window);

  QImage Compose() const;

 private:
  struct Layer {
    QWidget* widget;
    QRect frame;  // the window's frame in screen coordinates
    QRect bar;    // the title bar that the shot draws; empty for a window without a caption
  };

  static Layer LayerOf(QWidget* widget);
  static void PaintDecoration(QPainter& painter, const Layer& layer, QPoint origin, bool active);

  std::vector<Layer> layers_;  // bottom first
};

}  // namespace lorvane::ui
