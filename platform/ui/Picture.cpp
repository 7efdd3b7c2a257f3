/*
 * Decodes image bytes held in memory into a QImage owned by the Picture. A null pointer is the
 * only mark of an empty picture: the size getters then give 0, and Image() gives a shared empty
 * image. Loading clears the old picture first, so a failed load leaves none behind.
 */
#include "platform/ui/Picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "platform/res/Resources.h"

namespace lorvane::ui {

namespace {

// Pictures larger than this many pixels are refused before decoding.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

}  // namespace

std::int32_t PixelsToHimetric(int pixels) {
  // Adding half the divisor rounds to nearest: 2 pixels give (5080 + 48) / 96 = 53, and 96 pixels
  // give 2540. The product is 64-bit because it could pass the 32-bit range.
  long long product = static_cast<long long>(pixels) * 2540;
  return static_cast<std::int32_t>((product + 48) / 96);
}

Picture::Picture() = default;
// Defined here because the unique_ptr needs the complete QImage type, which the header only
// declares.
Picture::~Picture() = default;

Picture::Picture(const Picture& other)
    : image_(other.image_ ? std::make_unique<QImage>(*other.image_) : nullptr) {}

Picture& Picture::operator=(const Picture& other) {
  if (this != &other) image_ = other.image_ ? std::make_unique<QImage>(*other.image_) : nullptr;
  return *this;
}

bool Picture::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  Clear();
  if (bytes.empty()) return false;
  // fromRawData copies nothing, so the caller's bytes must stay alive until read() has decoded
  // them.
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QSize size = reader.size();
  if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > kMaxPixels)
    return false;
  QImage image = reader.read();
  if (image.isNull()) return false;
  image_ = std::make_unique<QImage>(std::move(image));
  return true;
}

bool Picture::LoadFromResource(std::uint32_t id, const char* type) {
  return LoadFromBytes(res::LoadResourceBytes(id, type));
}

void Picture::Clear() { image_.reset(); }

bool Picture::IsNull() const { return !image_; }
int Picture::WidthPixels() const { return image_ ? image_->width() : 0; }
int Picture::HeightPixels() const { return image_ ? image_->height() : 0; }
std::int32_t Picture::WidthHimetric() const { return PixelsToHimetric(WidthPixels()); }
std::int32_t Picture::HeightHimetric() const { return PixelsToHimetric(HeightPixels()); }

const QImage& Picture::Image() const {
  // Static, so that the reference returned for an empty picture stays valid.
  static const QImage empty;
  return image_ ? *image_ : empty;
}

}  // namespace lorvane::ui
