#pragma once
// An icon: every image of an icon file (.ico bytes), for the window title and static icon
// controls. A null icon shows nothing.
#include <cstdint>
#include <span>
#include <vector>

class QIcon;
class QImage;

namespace lorvane::ui {

class Icon {
 public:
  Icon();
  ~Icon();
  Icon(const Icon& other);
  Icon& operator=(const Icon& other);
  Icon(Icon&& other) noexcept;
  Icon& operator=(Icon&& other) noexcept;

  // An icon from icon-file bytes (also any picture format Qt reads); null when they do not
  // decode.
  static Icon FromBytes(std::span<const std::uint8_t> bytes);
  // Resource "ICON" `id` of the running program (the bytes of an .ico file).
  static Icon FromResource(std::uint32_t id);

  bool IsNull() const;
  // Size of the largest image, in pixels (0 for a null icon).
  int Width() const;
  int Height() const;
  int ImageCount() const;

  // For the layer: a Qt icon of all images, and the image nearest to a size.
  QIcon ToQIcon() const;
  const QImage* ImageFor(int size) const;

 private:
  std::vector<QImage> images_;
};

}  // namespace lorvane::ui
