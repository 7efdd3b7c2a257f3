/*
 * Decodes icon bytes into a list of images once and answers the later questions from that list.
 * FromResource goes through FromBytes, so both give a null icon, not an error, when nothing
 * decodes. ToQIcon hands Qt all the images, while ImageFor picks one by width.
 */
#include "platform/ui/Icon.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>

#include "platform/res/Resources.h"

namespace lorvane::ui {

namespace {

constexpr int kMaxImages = 64;
constexpr int kMaxSide = 1024;

}  // namespace

// Defaulted here and not in the header, where QImage is only declared and the vector could not
// copy or destroy its elements.
Icon::Icon() = default;
Icon::~Icon() = default;
Icon::Icon(const Icon& other) = default;
Icon& Icon::operator=(const Icon& other) = default;
Icon::Icon(Icon&& other) noexcept = default;
Icon& Icon::operator=(Icon&& other) noexcept = default;

Icon Icon::FromBytes(std::span<const std::uint8_t> bytes) {
  Icon icon;
  if (bytes.empty()) return icon;
  // fromRawData does not copy, so the caller's bytes have to stay valid until the reader is done.
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  for (int i = 0; i < kMaxImages; ++i) {
    QSize size = reader.size();
    // Checked before decoding, so that an oversized picture is not unpacked. It ends the loop, but
    // images already read are kept.
    if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide)) break;
    QImage image = reader.read();
    if (image.isNull()) break;
    icon.images_.push_back(std::move(image));
    if (!reader.jumpToNextImage()) break;
  }
  return icon;
}

Icon Icon::FromResource(std::uint32_t id) { return FromBytes(res::LoadResourceBytes(id, "ICON")); }

bool Icon::IsNull() const { return images_.empty(); }

// Width and Height are found apart: images of 32x16 and 16x32 give 32 by 32.
int Icon::Width() const {
  int best = 0;
  for (const auto& image : images_) best = std::max(best, image.width());
  return best;
}

int Icon::Height() const {
  int best = 0;
  for (const auto& image : images_) best = std::max(best, image.height());
  return best;
}

int Icon::ImageCount() const { return static_cast<int>(images_.size()); }

QIcon Icon::ToQIcon() const {
  QIcon icon;
  for (const auto& image : images_) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

// The image whose width is nearest to `size`, the larger one on a tie.
const QImage* Icon::ImageFor(int size) const {
  const QImage* best = nullptr;
  for (const auto& image : images_) {
    if (!best) {
      best = &image;
      continue;
    }
    // For a size of 24, widths 16 and 32 are both 8 away, and 32 wins.
    int d = std::abs(image.width() - size), bestD = std::abs(best->width() - size);
    if (d < bestD || (d == bestD && image.width() > best->width())) best = &image;
  }
  return best;
}

}  // namespace lorvane::ui
