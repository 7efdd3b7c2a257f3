#pragma once
// A ByteSource over a range of a package file.
#include <cstdint>

#include "setup/install/ByteSource.h"
#include "tools/mkpackage/PackageFile.h"

namespace lorvane::mkpackage {

class PackageRangeSource final : public setup::ByteSource {
 public:
  PackageRangeSource(PackageFile& package, std::int64_t offset, std::int64_t end)
      : package_(package), position_(offset), end_(end) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override;
  // Skipping past the end leaves the source at its end, where reads give nothing.
  bool Skip(std::uint64_t count) override;

  std::int64_t Position() const { return position_; }

 private:
  PackageFile& package_;
  std::int64_t position_;
  std::int64_t end_;
};

}  // namespace lorvane::mkpackage
