// Writes the test program's artwork: a film-strip clip (PNG) and an icon file (ICO).
//   ui_artwork CLIP.png ICON.ico
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <iostream>

namespace {

constexpr int kFrames = 6;
constexpr int kFrameWidth = 60;
constexpr int kFrameHeight = 20;

// Draws the frames side by side in one 360 x 20 image. The box moves 8 pixels a frame within its
// own cell: it starts at 4 in frame 0 and at 44 in frame 5, where it ends at 56, inside the
// 60-pixel width.
QImage Clip() {
  QImage strip(kFrameWidth * kFrames, kFrameHeight, QImage::Format_RGB32);
  strip.fill(QColor(192, 192, 192));
  QPainter painter(&strip);
  for (int i = 0; i < kFrames; ++i)
    painter.fillRect(i * kFrameWidth + 4 + i * 8, 4, 12, 12, QColor(0, 0, 128));
  painter.end();
  // Qt writes these keys as PNG text, so the frame count and delay travel with the image.
  strip.setText(QStringLiteral("Frames"), QString::number(kFrames));
  strip.setText(QStringLiteral("FrameDelay"), QStringLiteral("100"));
  return strip;
}

// For size 32 the white square is 16 x 16 and starts at (8, 8).
QImage Square(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(QColor(0, 128, 128));
  QPainter painter(&image);
  painter.fillRect(size / 4, size / 4, size / 2, size / 2, Qt::white);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: ui_artwork CLIP.png ICON.ico\n";
    return 2;
  }
  QImageWriter clip(QString::fromLocal8Bit(argv[1]), "png");
  if (!clip.write(Clip())) return 1;
  QImageWriter icon(QString::fromLocal8Bit(argv[2]), "ico");
  if (!icon.write(Square(32))) return 1;
  return 0;
}
