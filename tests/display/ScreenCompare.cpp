// Holds a picture of the real screen against the automation's shot of the same window:
//   screen_compare SHOT.png SCREEN.png WINDOWS.txt [SHARE [CUT.png]]
// WINDOWS.txt lists the viewable windows of the screen, one a line: the client area and the
// frame in screen coordinates (x y width height, twice) and the caption in UTF-8. SHARE is
// the share of pixels that may differ (default 0.01); CUT.png, when the pictures match, gets
// the screen cut to the frames of the shot's windows. Each window of the shot (its
// "Windows" text, bottom first) is found on the screen by caption and size, and its client
// area is compared pixel by pixel, leaving out what the windows it owns cover in either
// picture (they sit at other places relative to their owner when the frames differ), and its
// progress bars and animations, which move on between the two pictures. A window
// that is missing, or whose pixels differ by more than the tolerance, fails (exit 1).
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// A channel may differ this much (antialiasing at another sub-pixel place, a blinking caret).
constexpr int kChannelTolerance = 40;
// The share of a window's compared pixels that may differ by more, unless given.
constexpr double kDifferingShare = 0.01;
// The share of a window's client area that must be left to compare.
constexpr double kComparedShare = 0.5;

struct Placed {
  QRect rect;
  QRect frame;
  QString caption;
  std::vector<QRect> live;  // progress bars and animations, in the window's client coordinates
};

// `rects` rectangles of four numbers, then the caption.
std::optional<Placed> ParseLine(const QString& line, int rects) {
  QStringList parts = line.split(QLatin1Char(' '));
  if (parts.size() < 4 * rects) return std::nullopt;
  int values[8] = {};
  for (int i = 0; i < 4 * rects; ++i) {
    bool ok = false;
    values[i] = parts[i].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  QRect rect(values[0], values[1], values[2], values[3]);
  QRect frame = rects > 1 ? QRect(values[4], values[5], values[6], values[7]) : rect;
  return Placed{rect, frame, parts.mid(4 * rects).join(QLatin1Char(' ')), {}};
}

std::vector<Placed> ParseLines(const QString& text, int rects) {
  std::vector<Placed> placed;
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (line.startsWith(QStringLiteral("live ")) && !placed.empty()) {
      if (auto live = ParseLine(line.mid(5), 1))
        placed.back().live.push_back(live->rect.translated(-placed.back().rect.topLeft()));
    } else if (auto p = ParseLine(line, rects)) {
      placed.push_back(*p);
    }
  }
  return placed;
}

// By caption and size; a window without a caption carries the program's name on X.
const Placed* FindOnScreen(const Placed& window, const std::vector<Placed>& screen) {
  for (const Placed& candidate : screen)
    if ((candidate.caption == window.caption || window.caption.isEmpty()) &&
        candidate.rect.size() == window.rect.size())
      return &candidate;
  return nullptr;
}

bool Differs(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) > kChannelTolerance ||
         std::abs(qGreen(a) - qGreen(b)) > kChannelTolerance ||
         std::abs(qBlue(a) - qBlue(b)) > kChannelTolerance;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 6) {
    std::fprintf(stderr,
                 "usage: screen_compare SHOT.png SCREEN.png WINDOWS.txt [SHARE [CUT.png]]\n");
    return 2;
  }
  const double share = argc > 4 ? std::atof(argv[4]) : kDifferingShare;
  QImage shot(QString::fromLocal8Bit(argv[1]));
  QImage screen(QString::fromLocal8Bit(argv[2]));
  std::ifstream in(argv[3]);
  const bool listed = in.is_open();
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (shot.isNull() || screen.isNull() || !listed) {
    std::fprintf(stderr, "screen_compare: cannot read %s, %s or %s\n", argv[1], argv[2], argv[3]);
    return 2;
  }
  const std::vector<Placed> windows = ParseLines(shot.text(QStringLiteral("Windows")), 1);
  const std::vector<Placed> onScreen =
      ParseLines(QString::fromUtf8(all.data(), static_cast<qsizetype>(all.size())), 2);
  if (windows.empty()) {
    std::fprintf(stderr, "screen_compare: %s names no windows\n", argv[1]);
    return 2;
  }
  shot = shot.convertToFormat(QImage::Format_RGB32);
  screen = screen.convertToFormat(QImage::Format_RGB32);

  std::vector<const Placed*> found;
  for (const Placed& window : windows) found.push_back(FindOnScreen(window, onScreen));
  bool good = true;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const Placed& window = windows[i];
    const QByteArray name = window.caption.toUtf8();
    if (!found[i]) {
      std::printf("%s (%dx%d): not on the screen\n", name.constData(), window.rect.width(),
                  window.rect.height());
      good = false;
      continue;
    }
    const QRect real = found[i]->rect;
    long compared = 0, differing = 0;
    for (int y = 0; y < window.rect.height(); ++y) {
      for (int x = 0; x < window.rect.width(); ++x) {
        QPoint inShot = window.rect.topLeft() + QPoint(x, y);
        QPoint inScreen = real.topLeft() + QPoint(x, y);
        bool covered = !screen.rect().contains(inScreen) ||
                       std::any_of(window.live.begin(), window.live.end(),
                                   [&](const QRect& live) { return live.contains(x, y); });
        // The windows above this one in the shot are the ones it owns.
        for (std::size_t j = i + 1; j < windows.size() && !covered; ++j)
          covered =
              windows[j].rect.contains(inShot) || (found[j] && found[j]->rect.contains(inScreen));
        if (covered) continue;
        ++compared;
        if (Differs(shot.pixel(inShot), screen.pixel(inScreen))) ++differing;
      }
    }
    const long area = static_cast<long>(window.rect.width()) * window.rect.height();
    const bool enough = compared >= kComparedShare * static_cast<double>(area);
    const bool close = differing <= share * static_cast<double>(compared);
    std::printf("%s (%dx%d at %d,%d): %ld of %ld pixels compared differ\n", name.constData(),
                real.width(), real.height(), real.x(), real.y(), differing, compared);
    good = good && enough && close;
  }
  if (good && argc > 5) {
    QRect cut;
    for (const Placed* real : found) cut = cut.united(real->frame);
    if (!screen.copy(cut.intersected(screen.rect())).save(QString::fromLocal8Bit(argv[5]), "PNG")) {
      std::fprintf(stderr, "screen_compare: cannot write %s\n", argv[5]);
      return 2;
    }
  }
  return good ? 0 : 1;
}
