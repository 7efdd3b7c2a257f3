/*
 * Keeps a picture together with a loaded flag and its size. Both loaders pass their decode result
 * to Take, which updates all three together, so a failed load leaves size 0 and a cleared picture.
 */
#include "common/PictureHolder.h"

#include "platform/ui/Painter.h"

namespace lorvane {

int CPictureHolder::Take(bool decoded) {
  loaded_ = decoded;
  width_ = decoded ? picture_.WidthHimetric() : 0;
  height_ = decoded ? picture_.HeightHimetric() : 0;
  if (!decoded) picture_.Clear();
  return decoded ? 1 : 0;
}

int CPictureHolder::LoadFromMemory(std::span<const std::uint8_t> bytes) {
  loaded_ = false;
  if (bytes.empty()) return Take(false);
  return Take(picture_.LoadFromBytes(bytes));
}

int CPictureHolder::LoadFromResource(std::uint32_t id, const char* type) {
  // Cleared before decoding, so that an exception thrown there would leave the holder unloaded and
  // Draw doing nothing.
  loaded_ = false;
  return Take(picture_.LoadFromResource(id, type));
}

void CPictureHolder::Draw(ui::Painter& painter, int x, int y, int cx, int cy) const {
  if (!loaded_) return;
  painter.DrawPicture(picture_, ui::Rect::FromSize(x, y, cx, cy));
}

}  // namespace lorvane
