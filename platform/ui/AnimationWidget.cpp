/*
 * Decodes a clip into a list of frames and shows them one at a time on a timer. Open fills the
 * list, from an animation or by cutting up a film strip, and Play sets the range, the first frame
 * and the repeat count. Each timer tick calls Step, which moves current_ and asks for a repaint,
 * and paintEvent draws that frame. A current_ of -1 means there is no clip.
 */
#include "platform/ui/AnimationWidget.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace lorvane::ui {

namespace {

// Caps on a clip: frames and decoded pixels in all.
constexpr int kMaxFrames = 2000;
// About 67 million pixels: at 640 x 480, 218 frames fit and the 219th makes Open fail.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;
constexpr int kDefaultDelayMs = 100;

}  // namespace

AnimationWidget::AnimationWidget(QWidget* parent, bool centred)
    : QWidget(parent), centred_(centred) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

bool AnimationWidget::Open(std::span<const std::uint8_t> bytes) {
  // The old clip goes first, so a failed Open leaves the widget empty.
  Close();
  if (bytes.empty()) return false;
  QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (!reader.supportsAnimation() && reader.imageCount() <= 1 && !reader.canRead()) return false;
  qint64 pixels = 0;
  std::vector<Frame> frames;
  while (static_cast<int>(frames.size()) < kMaxFrames) {
    QImage image = reader.read();
    if (image.isNull()) break;
    pixels += static_cast<qint64>(image.width()) * image.height();
    // Too many pixels refuse the whole clip, while reaching kMaxFrames just ends the reading and
    // keeps the frames so far.
    if (pixels > kMaxPixels) return false;
    int delay = reader.nextImageDelay();
    frames.push_back({std::move(image), delay > 0 ? delay : kDefaultDelayMs});
    // A still format yields one picture, which may be a film strip.
    if (!reader.supportsAnimation()) break;
  }
  if (frames.size() == 1) SplitStrip(frames);
  if (frames.empty()) return false;
  frames_ = std::move(frames);
  current_ = 0;
  update();
  return true;
}

// A film strip: one picture holding its frames side by side, with the text keys "Frames"
// (their number) and "FrameDelay" (milliseconds a frame).
void AnimationWidget::SplitStrip(std::vector<Frame>& frames) {
  // This copy keeps the picture alive when frames is cleared below.
  QImage strip = frames.front().image;
  int count = strip.text(QStringLiteral("Frames")).toInt();
  // A missing key reads as 0, so an ordinary picture stays a single frame. A 1200-pixel strip with
  // 12 frames is cut every 100 pixels; a width that does not divide evenly is left whole.
  if (count < 2 || count > kMaxFrames || strip.width() % count != 0) return;
  int delay = strip.text(QStringLiteral("FrameDelay")).toInt();
  int width = strip.width() / count;
  frames.clear();
  for (int i = 0; i < count; ++i)
    frames.push_back(
        {strip.copy(i * width, 0, width, strip.height()), delay > 0 ? delay : kDefaultDelayMs});
}

int AnimationWidget::ClampFrame(int frame) const {
  int last = FrameCount() - 1;
  // With 12 frames, both -1 and 40 become 11, for the start as well as the end.
  if (frame < 0 || frame > last) return last;
  return frame;
}

bool AnimationWidget::Play(int from, int to, int repeat) {
  if (frames_.empty()) return false;
  from_ = ClampFrame(from);
  to_ = ClampFrame(to);
  if (to_ < from_) to_ = from_;
  current_ = from_;
  update();
  if (repeat == 0) {
    timer_.stop();
    return true;
  }
  // Any negative count becomes -1, which Step never counts down.
  repeatsLeft_ = repeat < 0 ? -1 : repeat;
  timer_.start(frames_[static_cast<std::size_t>(current_)].delayMs);
  return true;
}

void AnimationWidget::Step() {
  if (frames_.empty()) {
    timer_.stop();
    return;
  }
  if (current_ < to_) {
    ++current_;
  } else {
    // A pass ends when the tick after to_ arrives. Play(0, 2, 1) shows 0, 1 and 2, then the count
    // drops from 1 to 0 and the timer stops with frame 2 still showing.
    if (repeatsLeft_ > 0) --repeatsLeft_;
    if (repeatsLeft_ == 0) {
      timer_.stop();
      return;
    }
    current_ = from_;
  }
  update();
  // Frames have their own delays, so the interval is set again for the one now shown.
  timer_.setInterval(frames_[static_cast<std::size_t>(current_)].delayMs);
}

void AnimationWidget::Stop() { timer_.stop(); }

void AnimationWidget::Close() {
  timer_.stop();
  frames_.clear();
  current_ = -1;
  update();
}

void AnimationWidget::paintEvent(QPaintEvent*) {
  if (current_ < 0 || current_ >= FrameCount()) return;
  const QImage& image = frames_[static_cast<std::size_t>(current_)].image;
  QPainter painter(this);
  QPoint at(0, 0);
  if (centred_) at = QPoint((width() - image.width()) / 2, (height() - image.height()) / 2);
  painter.drawImage(at, image);
}

}  // namespace lorvane::ui
