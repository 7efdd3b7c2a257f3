#pragma once
// One picture of the programs' windows (side panel, background, splash), decoded from bytes or
// from a resource of the program and drawn stretched; an unloaded holder draws nothing.
#include <cstdint>
#include <span>

#include "platform/ui/Picture.h"

namespace lorvane::ui {
class Painter;
}

namespace lorvane {

class CPictureHolder {
 public:
  // Replaces the picture; 1 when the bytes decode, 0 (and nothing loaded) otherwise, an empty
  // buffer included.
  int LoadFromMemory(std::span<const std::uint8_t> bytes);
  // The same with the program's resource `id` of `type`; 0 when there is none.
  int LoadFromResource(std::uint32_t id, const char* type);

  // The whole picture stretched into (x, y, cx, cy); nothing while unloaded.
  void Draw(ui::Painter& painter, int x, int y, int cx, int cy) const;

  bool Loaded() const { return loaded_; }
  // Size in HIMETRIC (0.01 mm), as the picture reports it.
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

 private:
  int Take(bool decoded);

  bool loaded_ = false;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  ui::Picture picture_;
};

}  // namespace lorvane
