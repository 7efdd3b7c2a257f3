#pragma once
// The animation control: frames of a clip (resource "AVI") played on its own timer, like an
// animation control. A clip is an animated GIF, or a PNG film strip: the frames side by side
// in one picture whose text keys give "Frames" (their number) and "FrameDelay" (ms a frame).
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <span>
#include <vector>

namespace lorvane::ui {

class AnimationWidget : public QWidget {
 public:
  AnimationWidget(QWidget* parent, bool centred);

  // Decodes every frame; false (and no clip) when the bytes are not an animation Qt reads.
  bool Open(std::span<const std::uint8_t> bytes);
  // Frames from..to (-1 = last), repeat -1 without end, 0 = stop showing `from`.
  bool Play(int from, int to, int repeat);
  void Stop();
  void Close();
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  int CurrentFrame() const { return current_; }
  bool Playing() const { return timer_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Frame;
  void Step();
  static void SplitStrip(std::vector<Frame>& frames);
  int ClampFrame(int frame) const;

  struct Frame {
    QImage image;
    int delayMs;
  };
  std::vector<Frame> frames_;
  QTimer timer_;
  bool centred_;
  int current_ = -1;
  int from_ = 0;
  int to_ = 0;
  int repeatsLeft_ = 0;  // -1: without end
};

}  // namespace lorvane::ui
