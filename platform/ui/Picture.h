#pragma once
// A picture decoded from encoded bytes (JPEG, BMP, GIF, ICO, PNG) by Qt's image plug-ins.
// Its size is also given in HIMETRIC (0.01 mm) as a picture object reports it, at 96 dpi.
#include <cstdint>
#include <memory>
#include <span>

class QImage;

namespace lorvane::ui {

class Picture {
 public:
  Picture();
  ~Picture();
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);

  // Replaces the picture with the decoded bytes; false (and an empty picture) when they are
  // empty or no decoder takes them. The format is found from the bytes, not a name.
  bool LoadFromBytes(std::span<const std::uint8_t> bytes);
  // Resource `id` of `type` of the running program.
  bool LoadFromResource(std::uint32_t id, const char* type);
  void Clear();

  bool IsNull() const;
  int WidthPixels() const;
  int HeightPixels() const;
  std::int32_t WidthHimetric() const;
  std::int32_t HeightHimetric() const;

  // For the painter.
  const QImage& Image() const;

 private:
  std::unique_ptr<QImage> image_;
};

// Pixels at 96 dpi to HIMETRIC, rounded.
std::int32_t PixelsToHimetric(int pixels);

}  // namespace lorvane::ui
